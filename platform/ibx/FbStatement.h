// One DSQL statement with its XSQLDA buffers: prepare, bind by position,
// execute, fetch. The output buffers are made once at prepare and reused for
// every row.
#pragma once

#include <ibase.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ibx/FbClient.h"

namespace ibx {

class FbStatement {
public:
    // `db` is the attachment's handle variable; it must outlive the statement.
    FbStatement(const FbClient& client, isc_db_handle* db);
    ~FbStatement();
    FbStatement(const FbStatement&) = delete;
    FbStatement& operator=(const FbStatement&) = delete;

    void Prepare(isc_tr_handle* tr, const std::string& sql, int dialect);
    // isc_info_sql_stmt_select, _insert, _ddl, ...
    int StatementType() const { return FType; }

    int ParamCount() const { return FIn ? FIn->sqld : 0; }
    void SetParamNull(int index);
    // Text (or raw bytes) handed to the server, which converts it to the
    // parameter's type.
    void SetParamText(int index, const std::string& bytes);
    void SetParamInt64(int index, int64_t value, short scale);
    void SetParamDouble(int index, double value);
    void SetParamDate(int index, ISC_DATE value);
    void SetParamTime(int index, ISC_TIME value);
    void SetParamTimestamp(int index, ISC_TIMESTAMP value);
    void SetParamBlob(int index, ISC_QUAD id);

    // Opens the cursor of a select; runs anything else, reading a RETURNING
    // row into the columns.
    void Execute(isc_tr_handle* tr);
    // Next row of the cursor into the column buffers; false at the end.
    bool Fetch();
    void CloseCursor();  // errors of an already closed cursor are ignored
    bool CursorOpen() const { return FCursorOpen; }

    int ColumnCount() const { return FOut ? FOut->sqld : 0; }
    const XSQLVAR& Column(int index) const { return FOut->sqlvar[index]; }
    bool IsNull(int index) const;

private:
    void Free();
    void DescribeColumns();
    void DescribeParams();
    void BindParam(int index, short sqltype, short scale, short length, const void* data);

    const FbClient& FClient;
    isc_db_handle* FDb;
    isc_stmt_handle FHandle = 0;
    int FType = 0;
    XSQLDA* FOut = nullptr;
    XSQLDA* FIn = nullptr;
    std::vector<char> FOutData;
    std::vector<short> FOutNull;
    std::vector<std::string> FInData;
    std::vector<short> FInNull;
    bool FCursorOpen = false;
};

}  // namespace ibx
