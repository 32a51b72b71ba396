// Walking a ";"-separated list of names, as the data-access unit does for
// field lists and connection parameters.
#pragma once

#include <string>

namespace db {

// The item that starts at the 1-based position Pos, up to the next ";" or the
// end, with the characters up to code 32 removed at both ends. Pos moves past
// that ";", or to one past the end of the text.
inline std::string ExtractFieldName(const std::string& Fields, int& Pos) {
    const auto length = static_cast<int>(Fields.size());
    int stop = Pos;
    while (stop <= length && Fields[stop - 1] != ';') ++stop;
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    int first = Pos;
    int last = stop - 1;
    while (first <= last && isBlank(Fields[first - 1])) ++first;
    while (last >= first && isBlank(Fields[last - 1])) --last;
    Pos = stop <= length ? stop + 1 : stop;
    return Fields.substr(first - 1, last - first + 1);
}

}  // namespace db
