// The client library used directly, as a hand-written program would: one
// attachment, one transaction, statements with their own XSQLDA buffers.
// The baseline every figure of the benchmark is set against.
#pragma once

#include <ibase.h>

#include <string>
#include <vector>

#include "platform/ibx/FbClient.h"

namespace bench {

class RawConnection {
public:
    explicit RawConnection(const std::string& path);  // user SYSDBA, lc_ctype WIN1250
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    void StartTransaction();
    void Commit();
    const ibx::FbClient& Client() const { return FClient; }
    isc_db_handle* Db() { return &FDb; }
    isc_tr_handle* Tr() { return &FTr; }
    // Raises std::runtime_error with the library's text when `status` holds an error.
    void Check(const ISC_STATUS* status) const;

private:
    const ibx::FbClient& FClient;
    isc_db_handle FDb = 0;
    isc_tr_handle FTr = 0;
};

// A prepared statement whose output columns are fetched into buffers made
// once, and whose input parameters are bound by the caller.
class RawStatement {
public:
    RawStatement(RawConnection& connection, const std::string& sql);
    ~RawStatement();
    RawStatement(const RawStatement&) = delete;
    RawStatement& operator=(const RawStatement&) = delete;

    XSQLDA& Columns() { return *FOut; }
    XSQLDA& Params() { return *FIn; }
    // The output column named `name`; raises when there is none.
    int ColumnIndex(const std::string& name) const;
    void Execute();  // opens the cursor of a select, runs anything else
    bool Fetch();    // false at the end
    void CloseCursor();
    // Bytes one row takes in the output buffers, null indicators included.
    size_t RowBytes() const;

private:
    RawConnection& FConnection;
    isc_stmt_handle FHandle = 0;
    XSQLDA* FOut = nullptr;
    XSQLDA* FIn = nullptr;
    std::vector<char> FOutStorage;
    std::vector<char> FInStorage;
    std::vector<std::vector<char>> FBuffers;
    std::vector<short> FNulls;
    ISC_STATUS_ARRAY FStatus = {};
};

// A column's text as the program shows it: NULL empty, NUMERIC with its
// point, a TIMESTAMP as yyyy-mm-dd hh:nn:ss, a BLOB's content read whole.
void AppendColumnText(std::string& line, const XSQLVAR& column, RawConnection& connection);

}  // namespace bench
