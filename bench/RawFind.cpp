/*
 * Times a linear search through one VARCHAR column, either fetching rows from the server or
 * scanning a block of buffers kept in memory. Both paths cut the text out of the same
 * length-prefixed layout and hand it to RowMatcher, which copies, upper-cases and compares it. The
 * matcher, with its case table, is built before the clock starts, so only executing, fetching and
 * comparing are timed.
 */
#include "bench/RawFind.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "bench/Stopwatch.h"
#include "platform/rtl/SysUtils.h"

namespace bench {
namespace {

// The code page's capital of every byte, as a hand-written loop over a
// single-byte code page would fold case.
class UpperTable {
public:
    UpperTable() {
        for (int c = 0; c < 256; ++c) {
            const std::string upper = rtl::AnsiUpperCase(std::string(1, static_cast<char>(c)));
            // A byte whose capital is not exactly one byte long stays as it is, so folding never
            // changes a text's length.
            FUpper[static_cast<size_t>(c)] = upper.size() == 1 ? upper[0] : static_cast<char>(c);
        }
    }
    void Apply(std::string& text) const {
        // Where char is signed, byte 0xE9 would be index -23 without the cast.
        for (char& c : text) c = FUpper[static_cast<unsigned char>(c)];
    }

private:
    std::array<char, 256> FUpper{};
};

// The text of a VARCHAR buffer: its length, then its bytes. NULL is empty.
std::string_view VaryingText(const char* buffer, bool null) {
    if (null) return {};
    uint16_t length = 0;
    std::memcpy(&length, buffer, sizeof length);
    return {buffer + sizeof length, length};
}

bool Matches(const RawPattern& pattern, const std::string& upper) {
    // An empty prefix matches every row, NULL included, because VaryingText gives NULL as empty
    // text.
    return pattern.Prefix ? upper.starts_with(pattern.Text) : upper == pattern.Text;
}

// The comparison of one row, with the text copied out as a field's value is.
class RowMatcher {
public:
    explicit RowMatcher(const RawPattern& pattern) : FPattern(pattern) {}
    bool operator()(std::string_view value) {
        // assign reuses the string's capacity, so after the longest value has been seen no further
        // allocation is needed.
        FText.assign(value);
        FUpper.Apply(FText);
        return Matches(FPattern, FText);
    }

private:
    // Held by reference: the pattern must outlive the matcher.
    const RawPattern& FPattern;
    UpperTable FUpper;
    std::string FText;
};

XSQLVAR& VaryingColumn(RawStatement& statement, const std::string& column) {
    XSQLVAR& var = statement.Columns().sqlvar[statement.ColumnIndex(column)];
    // VaryingText takes the first two bytes as a length, which would misread any other type. The
    // reference returned points into the statement's descriptor and ends with it.
    if ((var.sqltype & ~1) != SQL_VARYING) throw std::runtime_error(column + " is not a VARCHAR");
    return var;
}

bool IsNull(const XSQLVAR& var) { return (var.sqltype & 1) && *var.sqlind < 0; }

}  // namespace

Pass RawFind(RawConnection& connection, const std::string& sql, const std::string& column,
             const RawPattern& pattern) {
    connection.StartTransaction();
    Pass pass;
    {
        // The inner scope drops the statement before the transaction is committed, and leaves both
        // steps out of the time.
        RawStatement statement(connection, sql);
        const XSQLVAR& var = VaryingColumn(statement, column);
        RowMatcher matches(pattern);
        Stopwatch clock;
        statement.Execute();
        while (statement.Fetch()) {
            // Counted before the comparison, so the matching row is included: a match in the third
            // row gives 3.
            ++pass.Rows;
            if (matches(VaryingText(var.sqldata, IsNull(var)))) break;
        }
        pass.Seconds = clock.Seconds();
    }
    connection.Commit();
    return pass;
}

// The null indicator is kept as a first byte in front of the buffer.
RawKeptColumn::RawKeptColumn(RawConnection& connection, const std::string& sql, const std::string& column,
                             long rows) {
    connection.StartTransaction();
    {
        RawStatement statement(connection, sql);
        const XSQLVAR& var = VaryingColumn(statement, column);
        // One null flag, the two-byte length and the column's full width: with sqllen 20 a row
        // takes 23 bytes. The fixed stride lets Find step from row to row without an index.
        FStride = 1 + sizeof(uint16_t) + static_cast<size_t>(var.sqllen);
        std::vector<char> all;
        statement.Execute();
        while (statement.Fetch()) {
            all.push_back(IsNull(var) ? 1 : 0);
            // The whole buffer is copied, not just the text in use, which keeps each row exactly
            // FStride bytes long.
            all.insert(all.end(), var.sqldata, var.sqldata + FStride - 1);
        }
        const long total = static_cast<long>(all.size() / FStride);
        // When the statement gives fewer rows than asked for, all of them are kept. With 100
        // fetched and 30 wanted, the last 30 strides are copied.
        FRows = std::min(rows, total);
        FBlock.assign(all.end() - static_cast<std::ptrdiff_t>(FRows * FStride), all.end());
    }
    connection.Commit();
}

Pass RawKeptColumn::Find(const RawPattern& pattern) const {
    Pass pass;
    RowMatcher matches(pattern);
    Stopwatch clock;
    for (size_t offset = 0; offset < FBlock.size(); offset += FStride) {
        ++pass.Rows;
        // The flag sits at the offset itself and the VARCHAR buffer starts one byte later.
        if (matches(VaryingText(&FBlock[offset + 1], FBlock[offset] != 0))) break;
    }
    pass.Seconds = clock.Seconds();
    return pass;
}

}  // namespace bench
