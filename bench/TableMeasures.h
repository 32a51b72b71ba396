// The client layer on its own: a TIBTable on the generated table, with no
// window attached, on an attachment of its own made outside the clock.
#pragma once

#include "bench/Pass.h"

namespace testsupport {
class TempDatabase;
}

namespace bench {

// Opens the table and moves over its first `rows` rows.
Pass TableFirstRows(const testsupport::TempDatabase& database, int rows);
// Opens the table and moves with Next to its end; with the memory kept per fetched row.
Pass TableWalkNext(const testsupport::TempDatabase& database);
// Opens the table and goes to its Last record; with the memory kept per fetched row.
Pass TableWalkLast(const testsupport::TempDatabase& database);

}  // namespace bench
