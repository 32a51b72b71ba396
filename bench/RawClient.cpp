/*
 * Runs SQL straight through the Firebird client library: a connection holds one attachment and one
 * transaction handle, and a statement is prepared inside that transaction with row buffers made
 * once. The calls go StartTransaction, construct a RawStatement, Execute, Fetch until it returns
 * false, then Commit. Each successful Fetch overwrites the same buffers, which AppendColumnText
 * turns into text by the column's type. Check turns a failing status vector into an exception.
 */
#include "bench/RawClient.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "platform/ibx/DatabaseParams.h"
#include "platform/ibx/FbTransaction.h"

namespace bench {
namespace {

constexpr int kMostColumns = 16;

// Room for kMostColumns descriptions, in storage the statement owns.
XSQLDA* DescriptorIn(std::vector<char>& storage) {
    // XSQLDA declares a single XSQLVAR, so XSQLDA_LENGTH adds room for the others. The returned
    // pointer aims into this storage: the vector must not be resized or reassigned while the
    // descriptor is in use.
    storage.assign(XSQLDA_LENGTH(kMostColumns), 0);
    auto* da = reinterpret_cast<XSQLDA*>(storage.data());
    da->version = SQLDA_VERSION1;
    da->sqln = kMostColumns;
    return da;
}

// A VARCHAR's buffer begins with its length.
size_t BufferBytes(const XSQLVAR& var) {
    // Bit 0 of sqltype only tells that the column may be NULL, so it is masked off before the type
    // is compared. With sqllen 20 a VARCHAR takes 22 bytes, a CHAR 20.
    const bool varying = (var.sqltype & ~1) == SQL_VARYING;
    return static_cast<size_t>(var.sqllen) + (varying ? sizeof(short) : 0);
}

template <typename T>
T Load(const XSQLVAR& column) {
    T value;
    // Copied rather than read through a cast pointer, as a char buffer promises neither the
    // alignment nor the type of T.
    std::memcpy(&value, column.sqldata, sizeof value);
    return value;
}

void AppendInteger(std::string& line, int64_t value, int scale) {
    char digits[32];
    // Negated as unsigned, because the lowest int64_t has no positive counterpart and negating it
    // signed would overflow.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    if (value < 0) line += '-';
    const std::string_view text(digits, static_cast<size_t>(end - digits));
    if (scale <= 0) {
        line += text;
        return;
    }
    // The fraction without its trailing zeros, and no point when none is left.
    const size_t places = static_cast<size_t>(scale);
    // Zeros in front leave at least one digit before the point. At scale 2, 5 becomes "005" and
    // gives 0.05, while -1205 gives -12.05, 1250 gives 12.5 and 1200 gives 12.
    const std::string padded = std::string(text.size() <= places ? places + 1 - text.size() : 0, '0') + std::string(text);
    line.append(padded, 0, padded.size() - places);
    const std::string_view fraction = std::string_view(padded).substr(padded.size() - places);
    const size_t kept = fraction.find_last_not_of('0');
    if (kept == std::string_view::npos) return;
    line += '.';
    line += fraction.substr(0, kept + 1);
}

// A date without its time at midnight, as the program shows it.
void AppendTimestamp(std::string& line, ISC_TIMESTAMP stamp) {
    using namespace std::chrono;
    constexpr int kModifiedJulianToUnix = 40587;
    // The stored day number counts from the Modified Julian epoch; day 40587 is 1970-01-01, where
    // sys_days begins.
    const year_month_day date{sys_days{days{stamp.timestamp_date - kModifiedJulianToUnix}}};
    const unsigned seconds = stamp.timestamp_time / ISC_TIME_SECONDS_PRECISION;
    char text[32];
    int length = std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                               static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    // The test is on the raw time, not on whole seconds, so a fraction of a second after midnight
    // still prints 00:00:00. Fractions are cut off, not rounded.
    if (stamp.timestamp_time != 0)
        length += std::snprintf(text + length, sizeof text - static_cast<size_t>(length), " %02u:%02u:%02u",
                                seconds / 3600, seconds / 60 % 60, seconds % 60);
    line.append(text, static_cast<size_t>(length));
}

void AppendBlob(std::string& line, ISC_QUAD id, RawConnection& connection) {
    const ibx::FbClient& client = connection.Client();
    ISC_STATUS_ARRAY status = {};
    isc_blob_handle blob = 0;
    client.isc_open_blob2(status, connection.Db(), connection.Tr(), &blob, &id, 0, nullptr);
    connection.Check(status);
    char segment[32768];
    for (;;) {
        unsigned short length = 0;
        ISC_STATUS result = client.isc_get_segment(status, &blob, &length, sizeof segment, segment);
        // isc_segment means the segment was longer than the buffer and the next call goes on with
        // its rest, so it counts as data. A 40000-byte segment arrives as 32768 bytes and then
        // 7232.
        if (result != 0 && result != isc_segment) break;
        line.append(segment, length);
    }
    client.isc_close_blob(status, &blob);
    connection.Check(status);
}

}  // namespace

RawConnection::RawConnection(const std::string& path) : FClient(ibx::FbClient::Get()) {
    rtl::TStringList params;
    params.SetValues("user_name", "SYSDBA");
    params.SetValues("password", "masterkey");
    params.SetValues("lc_ctype", "WIN1250");
    const std::string dpb = ibx::BuildDpb(params, 3);
    ISC_STATUS_ARRAY status = {};
    FClient.isc_attach_database(status, 0, path.c_str(), &FDb, static_cast<short>(dpb.size()), dpb.data());
    Check(status);
}

RawConnection::~RawConnection() {
    ISC_STATUS_ARRAY status = {};
    // A transaction still open, say after an exception skipped Commit, has to end first, since the
    // library refuses to detach while one is active. The status goes unchecked here because Check
    // throws, which a destructor must not.
    if (FTr) FClient.isc_rollback_transaction(status, &FTr);
    FClient.isc_detach_database(status, &FDb);
}

// The server's default transaction (a snapshot that waits), as the program's.
void RawConnection::StartTransaction() { ibx::StartTransactionHandle(FClient, &FDb, &FTr); }

void RawConnection::Commit() { ibx::CommitTransactionHandle(FClient, &FTr); }

void RawConnection::Check(const ISC_STATUS* status) const {
    // A status vector holds an error only when it starts with 1 and a nonzero code follows; a
    // vector of warnings passes.
    if (status[0] != 1 || status[1] == 0) return;
    std::string message;
    char text[512];
    // fb_interpret moves this cursor along the vector, giving one message per call and 0 at the
    // end.
    const ISC_STATUS* cursor = status;
    while (FClient.fb_interpret(text, sizeof text, &cursor) > 0) message += std::string(text) + " ";
    throw std::runtime_error(message);
}

RawStatement::RawStatement(RawConnection& connection, const std::string& sql) : FConnection(connection) {
    const ibx::FbClient& client = connection.Client();
    client.isc_dsql_allocate_statement(FStatus, connection.Db(), &FHandle);
    connection.Check(FStatus);
    FOut = DescriptorIn(FOutStorage);
    // Needs a started transaction. Besides compiling the SQL, it fills FOut with the description
    // of the output columns, from which the buffers below are sized.
    client.isc_dsql_prepare(FStatus, connection.Tr(), &FHandle, 0, sql.c_str(), 3, FOut);
    connection.Check(FStatus);
    FIn = DescriptorIn(FInStorage);
    client.isc_dsql_describe_bind(FStatus, &FHandle, 1, FIn);
    connection.Check(FStatus);
    // sqld is how many columns the statement has, sqln how many the descriptor has room for. With
    // 17 columns the loop below would run past the array.
    if (FOut->sqld > FOut->sqln || FIn->sqld > FIn->sqln) throw std::runtime_error("too many columns");
    // Both vectors get their final size before any address is taken, since growing them later
    // would leave sqldata and sqlind dangling.
    FBuffers.resize(static_cast<size_t>(FOut->sqld));
    FNulls.assign(static_cast<size_t>(FOut->sqld), 0);
    for (int i = 0; i < FOut->sqld; ++i) {
        XSQLVAR& var = FOut->sqlvar[i];
        FBuffers[i].assign(BufferBytes(var), 0);
        var.sqldata = FBuffers[i].data();
        var.sqlind = &FNulls[i];
    }
}

RawStatement::~RawStatement() {
    ISC_STATUS_ARRAY status = {};
    FConnection.Client().isc_dsql_free_statement(status, &FHandle, DSQL_drop);
}

void RawStatement::Execute() {
    // A statement without parameters gets no input descriptor. Otherwise the caller must have set
    // sqldata, and sqlind where the type is nullable, for every entry of Params().
    FConnection.Client().isc_dsql_execute(FStatus, FConnection.Tr(), &FHandle, 1, FIn->sqld ? FIn : nullptr);
    FConnection.Check(FStatus);
}

bool RawStatement::Fetch() {
    // The end of the cursor is an ordinary result, so it is answered before Check sees the status.
    if (FConnection.Client().isc_dsql_fetch(FStatus, &FHandle, 1, FOut) == 100) return false;
    FConnection.Check(FStatus);
    return true;
}

void RawStatement::CloseCursor() {
    // DSQL_close ends the cursor but keeps the statement prepared, so Execute can open it again;
    // the destructor's DSQL_drop releases the statement itself.
    FConnection.Client().isc_dsql_free_statement(FStatus, &FHandle, DSQL_close);
    FConnection.Check(FStatus);
}

int RawStatement::ColumnIndex(const std::string& name) const {
    for (int i = 0; i < FOut->sqld; ++i) {
        const XSQLVAR& var = FOut->sqlvar[i];
        // sqlname is counted, not NUL-terminated. The comparison is case-sensitive, and of two
        // columns with the same name the first wins.
        if (std::string_view(var.sqlname, static_cast<size_t>(var.sqlname_length)) == name) return i;
    }
    throw std::runtime_error("no column " + name);
}

size_t RawStatement::RowBytes() const {
    size_t bytes = 0;
    for (int i = 0; i < FOut->sqld; ++i) bytes += BufferBytes(FOut->sqlvar[i]) + sizeof(short);
    return bytes;
}

void AppendColumnText(std::string& line, const XSQLVAR& column, RawConnection& connection) {
    // sqlind is consulted only when the type's low bit says the column is nullable.
    if ((column.sqltype & 1) && *column.sqlind < 0) return;
    switch (column.sqltype & ~1) {
        case SQL_VARYING: line.append(column.sqldata + sizeof(short), Load<uint16_t>(column)); break;
        case SQL_TEXT: line.append(column.sqldata, static_cast<size_t>(column.sqllen)); break;
        // The library gives decimal places as a negative scale, so sqlscale -2 becomes 2 places.
        case SQL_SHORT: AppendInteger(line, Load<int16_t>(column), -column.sqlscale); break;
        case SQL_LONG: AppendInteger(line, Load<int32_t>(column), -column.sqlscale); break;
        case SQL_INT64: AppendInteger(line, Load<int64_t>(column), -column.sqlscale); break;
        case SQL_TIMESTAMP: AppendTimestamp(line, Load<ISC_TIMESTAMP>(column)); break;
        case SQL_BLOB: AppendBlob(line, Load<ISC_QUAD>(column), connection); break;
        default: throw std::runtime_error("column type the benchmark does not format");
    }
}

}  // namespace bench
