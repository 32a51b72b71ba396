/*
 * Turns a "|"-separated filter string into Qt name filters, pair by pair, with each pattern made
 * to match in either letter case.
 */
#include "platform/vcl/FileFilter.h"

#include "platform/vcl/QtText.h"

namespace vcl {

namespace {

QString AnyCase(const QString& pattern) {
    QString result;
    for (QChar c : pattern) {
        // Digits, signs and letters without a case pair stay as they are: "*.db1" becomes
        // "*.[dD][bB]1".
        if (c.isLetter() && c.toLower() != c.toUpper()) {
            result += '[';
            result += c.toLower();
            result += c.toUpper();
            result += ']';
        } else {
            result += c;
        }
    }
    return result;
}

// "*.*" is every file to the filters' authors, also one without a dot.
QString QtPattern(const QString& pattern) { return pattern == "*.*" ? "*" : AnyCase(pattern); }

}  // namespace

QStringList QtNameFilters(const std::string& filter) {
    QStringList parts = ToQString(filter).split('|');
    QStringList result;
    // A last description without patterns is dropped: "Text|*.a|All" gives just "Text (*.[aA])".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts))
            if (!pattern.trimmed().isEmpty()) patterns << QtPattern(pattern.trimmed());
        result << parts[i].trimmed() + " (" + patterns.join(' ') + ")";
    }
    return result;
}

}  // namespace vcl
