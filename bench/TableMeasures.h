// The client layer on its own: a TIBTable on the generated table, with no
// window attached.
#pragma once

#include <string>

namespace testsupport {
class TempDatabase;
}

namespace bench {

struct TablePass {
    double Seconds = 0;
    long Rows = 0;          // rows moved over
    long Fetched = 0;       // rows in the record buffer at the end
    double BytesPerRow = 0;  // heap the buffer kept, per fetched row
};

// Opens the table and moves over its first `rows` rows.
TablePass TableFirstRows(const testsupport::TempDatabase& database, int rows);
// Opens the table and moves with Next to its end.
TablePass TableWalk(const testsupport::TempDatabase& database);

}  // namespace bench
