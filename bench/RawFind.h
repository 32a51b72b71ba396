// The baseline of a search in one text column: each row's text taken out of
// its buffer, upper-cased in the code page and matched, as the program's find
// and quick search compare a record.
#pragma once

#include <string>
#include <vector>

#include "bench/Pass.h"
#include "bench/RawClient.h"

namespace bench {

struct RawPattern {
    std::string Text;     // upper-cased already
    bool Prefix = false;  // matched as the value's beginning, else as all of it
};

// Rows of `sql` fetched and compared until one's `column` matches, or to the end.
Pass RawFind(RawConnection& connection, const std::string& sql, const std::string& column,
             const RawPattern& pattern);

// The buffers of `column` for the last `rows` rows of `sql`, fetched once and
// kept in one block: the baseline of a find over rows fetched already.
class RawKeptColumn {
public:
    RawKeptColumn(RawConnection& connection, const std::string& sql, const std::string& column, long rows);
    // The kept rows compared until one matches, or to the end.
    Pass Find(const RawPattern& pattern) const;

private:
    std::vector<char> FBlock;
    size_t FStride = 0;
    long FRows = 0;
};

}  // namespace bench
