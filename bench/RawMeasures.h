// The baseline loops on the raw client library over the page's own statement,
// each in its own transaction, committed outside the clock.
#pragma once

#include <string>

#include "bench/Pass.h"
#include "bench/RawClient.h"

namespace bench {

// Prepare, execute and fetch `rows` rows of `sql`.
Pass RawFirstRows(RawConnection& connection, const std::string& sql, int rows);
// Every row of `sql` fetched into one row's buffers.
Pass RawWalk(RawConnection& connection, const std::string& sql);
// Bytes one row of `sql` takes in its buffers, null indicators included.
size_t RawRowBytes(RawConnection& connection, const std::string& sql);
// Every row of `sql` but its first column (RDB$DB_KEY) written to `fileName`
// as the program's export writes it: a header of column names, values joined
// by `separator`, lines ended by CR LF, each line built whole and written at once.
Pass RawExport(RawConnection& connection, const std::string& sql, const std::string& fileName, char separator);
// `text` written into `column` of the first `count` rows of `sql`, each row
// fetched and then updated by its RDB$DB_KEY with a prepared UPDATE, as a
// page posts its edits.
Pass RawFill(RawConnection& connection, const std::string& sql, const std::string& column, int count,
             const std::string& text);

}  // namespace bench
