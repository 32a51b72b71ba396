// The baseline loops on the raw client library, each in its own transaction.
#pragma once

#include <string>

#include "bench/RawClient.h"

namespace bench {

struct RawPass {
    double Seconds = 0;
    long Rows = 0;
    size_t RowBytes = 0;  // one row in the output buffers
};

// Prepare, execute and fetch `rows` rows of `sql`.
RawPass RawFirstRows(RawConnection& connection, const std::string& sql, int rows);
// Every row of `sql` fetched into the buffers.
RawPass RawWalk(RawConnection& connection, const std::string& sql);
// Every row of `sql` but its first column (RDB$DB_KEY) written to `fileName`
// as the program's export writes it: a header of column names, values joined
// by ";", lines ended by CR LF.
RawPass RawExport(RawConnection& connection, const std::string& sql, const std::string& fileName);
// `text` written into `column` of `count` rows from key `firstKey` on, one
// prepared UPDATE executed per row, in one transaction.
RawPass RawFill(RawConnection& connection, const std::string& column, int firstKey, int count,
                const std::string& text);

}  // namespace bench
