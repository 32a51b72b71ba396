/*
 * Runs one SQL statement through the client library, from allocating its handle to dropping it.
 * Prepare must come first: it discards the previous statement, then sizes the column and parameter
 * descriptors that the setters, Execute and Fetch work on. Setters copy values into buffers owned
 * here, Execute sends them, and each Fetch overwrites the same column buffers, so a row must be
 * read before the next one is fetched. The descriptors hold raw pointers into the vectors, which
 * must therefore not be resized between two calls of Prepare.
 */
#include "platform/ibx/FbStatement.h"

#include <cstdlib>
#include <cstring>

#include "platform/ibx/FbStatus.h"

namespace ibx {
namespace {

XSQLDA* NewSqlda(int count) {
    auto* da = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(count)));
    da->version = SQLDA_VERSION1;
    da->sqln = static_cast<short>(count);
    return da;
}

// Bytes a column's value takes in its buffer.
size_t BufferLength(const XSQLVAR& var) {
    // The lowest bit of sqltype only says that the value may be null, so it is masked off. A
    // VARYING value starts with a two-byte length: sqllen 10 needs 12 bytes.
    switch (var.sqltype & ~1) {
        case SQL_VARYING: return static_cast<size_t>(var.sqllen) + sizeof(short);
        default: return static_cast<size_t>(var.sqllen);
    }
}

// The little-endian integers of an info buffer.
int64_t InfoInteger(const char* bytes, int length) {
    uint64_t value = 0;
    // The cast to unsigned char stops a byte above 127 from spreading its sign into the higher
    // bits. Bytes 16, 1 give 16 + 1 * 256 = 272.
    for (int i = 0; i < length; ++i) value |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return static_cast<int64_t>(value);
}

int ReadStatementType(const FbClient& client, isc_stmt_handle* handle) {
    FbStatus status(client);
    char item = isc_info_sql_stmt_type;
    char buffer[16] = {};
    client.isc_dsql_sql_info(status.Vector(), handle, 1, &item, sizeof buffer, buffer);
    status.Check();
    // The reply is the item code, a two-byte length and the value: after the code, 4, 0, 1, 0, 0,
    // 0 reads as length 4, type 1. Without the code the type is 0, which Execute does not treat as
    // a cursor.
    if (buffer[0] != isc_info_sql_stmt_type) return 0;
    int length = static_cast<int>(InfoInteger(buffer + 1, 2));
    return static_cast<int>(InfoInteger(buffer + 3, length));
}

}  // namespace

FbStatement::FbStatement(const FbClient& client, isc_db_handle* db) : FClient(client), FDb(db) {}

FbStatement::~FbStatement() { Free(); }

void FbStatement::Free() {
    // With the attachment's handle already zero there is nothing left to drop on the server, and
    // just the local state is cleared. The status is not checked, since the destructor comes
    // through here.
    if (FHandle && *FDb) {
        FbStatus status(FClient);
        FClient.isc_dsql_free_statement(status.Vector(), &FHandle, DSQL_drop);
    }
    FHandle = 0;
    FCursorOpen = false;
    std::free(FOut);
    std::free(FIn);
    FOut = FIn = nullptr;
}

void FbStatement::Prepare(isc_tr_handle* tr, const std::string& sql, int dialect) {
    Free();
    FbStatus status(FClient);
    FClient.isc_dsql_allocate_statement(status.Vector(), FDb, &FHandle);
    status.Check();
    // Room for one column is a first guess; DescribeColumns asks again if there are more.
    FOut = NewSqlda(1);
    FClient.isc_dsql_prepare(status.Vector(), tr, &FHandle, 0, sql.c_str(),
                             static_cast<unsigned short>(dialect), FOut);
    if (status.Failed()) {
        // Free uses a status vector of its own, so the prepare error is still intact for Raise.
        Free();
        status.Raise();
    }
    FType = ReadStatementType(FClient, &FHandle);
    DescribeColumns();
    DescribeParams();
}

void FbStatement::DescribeColumns() {
    // sqld is the number of columns found, sqln the number of slots offered. With too few slots
    // the descriptor is replaced by one of the right size and filled by a second call.
    if (FOut->sqld > FOut->sqln) {
        int count = FOut->sqld;
        std::free(FOut);
        FOut = NewSqlda(count);
        FbStatus status(FClient);
        FClient.isc_dsql_describe(status.Vector(), &FHandle, 1, FOut);
        status.Check();
    }
    // One block for every column's value, each aligned for an 8-byte read.
    std::vector<size_t> offsets(FOut->sqld);
    size_t total = 0;
    for (int i = 0; i < FOut->sqld; ++i) {
        offsets[i] = total;
        // Rounds up to a multiple of 8: lengths 12, 8 and 4 get offsets 0, 16 and 24, and a total
        // of 32.
        total += (BufferLength(FOut->sqlvar[i]) + 7) & ~size_t{7};
    }
    // The extra 8 bytes keep the block non-empty when there are no columns.
    FOutData.assign(total + 8, 0);
    FOutNull.assign(FOut->sqld, 0);
    for (int i = 0; i < FOut->sqld; ++i) {
        FOut->sqlvar[i].sqldata = FOutData.data() + offsets[i];
        FOut->sqlvar[i].sqlind = &FOutNull[i];
    }
}

void FbStatement::DescribeParams() {
    FIn = NewSqlda(1);
    FbStatus status(FClient);
    FClient.isc_dsql_describe_bind(status.Vector(), &FHandle, 1, FIn);
    status.Check();
    if (FIn->sqld > FIn->sqln) {
        int count = FIn->sqld;
        std::free(FIn);
        FIn = NewSqlda(count);
        FClient.isc_dsql_describe_bind(status.Vector(), &FHandle, 1, FIn);
        status.Check();
    }
    FInData.assign(FIn->sqld, std::string());
    FInNull.assign(FIn->sqld, -1);
    for (int i = 0; i < FIn->sqld; ++i) {
        // Marks the parameter as nullable so that its indicator counts. Together with the initial
        // -1, a parameter that is never set is sent as NULL.
        FIn->sqlvar[i].sqltype |= 1;
        FIn->sqlvar[i].sqlind = &FInNull[i];
        FIn->sqlvar[i].sqldata = nullptr;
    }
}

void FbStatement::BindParam(int index, short sqltype, short scale, short length, const void* data) {
    XSQLVAR& var = FIn->sqlvar[index];
    var.sqltype = static_cast<short>(sqltype | 1);
    var.sqlscale = scale;
    var.sqllen = length;
    // The copy lets callers pass the address of a local value. Assigning may move the string's
    // storage, so sqldata is set again after it.
    FInData[index].assign(static_cast<const char*>(data), static_cast<size_t>(length));
    var.sqldata = FInData[index].data();
    FInNull[index] = 0;
}

// Only the indicator changes; type and data of an earlier bind stay but are ignored while it is
// negative.
void FbStatement::SetParamNull(int index) { FInNull.at(index) = -1; }

void FbStatement::SetParamText(int index, const std::string& bytes) {
    XSQLVAR& var = FIn->sqlvar[index];
    short type = static_cast<short>(var.sqltype & ~1);
    if (type != SQL_TEXT && type != SQL_VARYING) var.sqlsubtype = 0;  // no character set: plain digits and dates
    BindParam(index, SQL_TEXT, 0, static_cast<short>(bytes.size()), bytes.data());
}

void FbStatement::SetParamInt64(int index, int64_t value, short scale) {
    BindParam(index, SQL_INT64, scale, sizeof value, &value);
}

void FbStatement::SetParamDouble(int index, double value) {
    BindParam(index, SQL_DOUBLE, 0, sizeof value, &value);
}

void FbStatement::SetParamDate(int index, ISC_DATE value) {
    BindParam(index, SQL_TYPE_DATE, 0, sizeof value, &value);
}

void FbStatement::SetParamTime(int index, ISC_TIME value) {
    BindParam(index, SQL_TYPE_TIME, 0, sizeof value, &value);
}

void FbStatement::SetParamTimestamp(int index, ISC_TIMESTAMP value) {
    BindParam(index, SQL_TIMESTAMP, 0, sizeof value, &value);
}

void FbStatement::SetParamBlob(int index, ISC_QUAD id) {
    BindParam(index, SQL_BLOB, 0, sizeof id, &id);
}

void FbStatement::Execute(isc_tr_handle* tr) {
    // A prepared statement can be run repeatedly, but a cursor left from the last run has to be
    // closed first.
    CloseCursor();
    FbStatus status(FClient);
    bool cursor = FType == isc_info_sql_stmt_select || FType == isc_info_sql_stmt_select_for_upd;
    // A select delivers its rows through Fetch. Other statements with columns have no cursor, so
    // execute2 writes their single row straight into FOut.
    if (cursor || ColumnCount() == 0)
        FClient.isc_dsql_execute(status.Vector(), tr, &FHandle, 1, ParamCount() ? FIn : nullptr);
    else
        FClient.isc_dsql_execute2(status.Vector(), tr, &FHandle, 1, ParamCount() ? FIn : nullptr, FOut);
    status.Check();
    FCursorOpen = cursor;
}

bool FbStatement::Fetch() {
    if (!FCursorOpen) return false;
    FbStatus status(FClient);
    ISC_STATUS result = FClient.isc_dsql_fetch(status.Vector(), &FHandle, 1, FOut);
    // 100 is the library's end-of-rows result, not an error. FCursorOpen stays true until
    // CloseCursor or the next Execute.
    if (result == 100) return false;
    status.Check();
    return true;
}

void FbStatement::CloseCursor() {
    if (!FCursorOpen) return;
    FCursorOpen = false;
    if (!*FDb) return;
    FbStatus status(FClient);
    // DSQL_close ends the cursor but keeps the statement prepared, unlike DSQL_drop in Free.
    FClient.isc_dsql_free_statement(status.Vector(), &FHandle, DSQL_close);
}

bool FbStatement::IsNull(int index) const {
    const XSQLVAR& var = FOut->sqlvar[index];
    // The indicator has a meaning only if the type's null bit is set.
    return (var.sqltype & 1) && *var.sqlind < 0;
}

}  // namespace ibx
