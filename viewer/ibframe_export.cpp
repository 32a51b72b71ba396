// Export: the visible fields of every record as text lines, separated by TAB
// ("Export TAB delimited...", Tag 1) or ";" ("Export to CSV..").
#include <vector>

#include "platform/rtl/Format.h"
#include "viewer/ibframe.h"

namespace {

// One line of the file: the values joined by the separator, then CR LF,
// written at once. `line` is reused, so a long export does not allocate a line per row.
template <typename ValueOf>
void WriteLine(rtl::TFileStream& file, const std::string& fileName, std::string& line,
               const std::vector<db::TField*>& fields, char separator, ValueOf valueOf) {
    line.clear();
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += separator;
        line += valueOf(fields[i]);
    }
    line += "\r\n";
    try {
        file.Write(line.data(), static_cast<long>(line.size()));
    } catch (const rtl::EWriteError&) {
        throw rtl::EWriteError(rtl::Format("Cannot write to file %s; the disk may be full", fileName));
    }
}

}  // namespace

void TFrame1::ExporttoCSV1Click(rtl::TObject* Sender) {
    if (!SaveCSVDialog->Execute()) return;
    const auto* item = dynamic_cast<rtl::TComponent*>(Sender);
    const char separator = item && item->Tag() == 1 ? '\t' : ';';
    const std::string fileName = SaveCSVDialog->FileName();
    rtl::TFileStream file(fileName);

    // Nothing runs while the file is written, so the visible fields stay as they are.
    std::vector<db::TField*> fields;
    for (int i = 0; i < Table->FieldCount(); ++i)
        if (Table->Fields(i)->Visible()) fields.push_back(Table->Fields(i));

    std::string line;
    WriteLine(file, fileName, line, fields, separator,
              [](db::TField* field) -> const std::string& { return field->FieldName(); });
    for (Table->First(); !Table->Eof(); Table->Next())
        WriteLine(file, fileName, line, fields, separator,
                  [](db::TField* field) { return field->AsString(); });
}
