/*
 * Runs one statement on the attachment of FDatabase and hands out its rows one at a time as
 * strings. ExecQuery needs an open database and a running transaction; it prepares only when the
 * text or the attachment has changed, binds the stored parameters and fetches the first row, so a
 * caller reads fields before the first Next. Close ends the cursor but keeps the prepared
 * statement for the next run.
 */
#include "platform/ibx/IBSQL.h"

#include <optional>

#include "platform/ibx/FbBlob.h"
#include "platform/ibx/FbStatement.h"
#include "platform/ibx/FbValues.h"

namespace ibx {

struct TIBSQL::Impl {
    std::unique_ptr<FbStatement> Statement;
    std::string PreparedSQL;
    std::vector<std::optional<std::string>> Params;
    bool Eof = true;
    isc_db_handle* Db = nullptr;
    isc_db_handle Attachment = 0;  // a reconnect invalidates the prepared statement
    isc_tr_handle* Tr = nullptr;
};

TIBSQL::TIBSQL(rtl::TComponent* AOwner) : rtl::TComponent(AOwner), FImpl(std::make_unique<Impl>()) {}

TIBSQL::~TIBSQL() = default;

void TIBSQL::SetSQL(const std::string& text) {
    Close();
    FSQL = text;
}

void TIBSQL::SetParamAsString(int index, const std::string& value) {
    // Grows on demand: index 2 on an empty list makes three entries, and 0 and 1 stay unset, which
    // ExecQuery binds as NULL. Values stay in force across runs and across SetSQL until
    // overwritten.
    if (FImpl->Params.size() <= static_cast<size_t>(index)) FImpl->Params.resize(index + 1);
    FImpl->Params[index] = value;
}

void TIBSQL::ExecQuery() {
    Close();
    if (!FDatabase) throw EIBClientError("Database not assigned");
    TIBTransaction* transaction = FTransaction ? FTransaction : FDatabase->DefaultTransaction();
    if (!transaction) throw EIBClientError("Transaction not assigned");
    if (!FDatabase->Connected()) throw EIBClientError("Cannot perform operation -- DB is not open");
    if (!transaction->Active()) throw EIBClientError("Transaction is not active");
    auto* db = static_cast<isc_db_handle*>(FDatabase->Handle());
    auto* tr = static_cast<isc_tr_handle*>(transaction->Handle());
    // The address of the handle does not reveal a reconnect, so its value is compared too. The old
    // statement goes before the new one is prepared: when Prepare throws, none is left and the
    // next call prepares again.
    if (!FImpl->Statement || FImpl->PreparedSQL != FSQL || FImpl->Db != db ||
        FImpl->Attachment != *db) {
        FImpl->Statement.reset();
        auto statement = std::make_unique<FbStatement>(FDatabase->Client(), db);
        statement->Prepare(tr, FSQL, FDatabase->SQLDialect());
        FImpl->Statement = std::move(statement);
        FImpl->PreparedSQL = FSQL;
        FImpl->Db = db;
        FImpl->Attachment = *db;
    }
    FbStatement& statement = *FImpl->Statement;
    for (int i = 0; i < statement.ParamCount(); ++i) {
        const auto* value = static_cast<size_t>(i) < FImpl->Params.size() && FImpl->Params[i]
                                ? &*FImpl->Params[i] : nullptr;
        if (value) statement.SetParamText(i, *value); else statement.SetParamNull(i);
    }
    statement.Execute(tr);
    FImpl->Tr = tr;
    // A statement without a cursor but with columns, such as INSERT ... RETURNING, already holds
    // its row, so Eof is false; one without columns, such as a plain UPDATE, is at its end at
    // once.
    FImpl->Eof = statement.CursorOpen() ? !statement.Fetch() : statement.ColumnCount() == 0;
}

bool TIBSQL::Eof() const { return FImpl->Eof; }

void TIBSQL::Next() {
    if (FImpl->Eof || !FImpl->Statement) return;
    FImpl->Eof = !FImpl->Statement->Fetch();
}

void TIBSQL::Close() {
    if (FImpl->Statement) FImpl->Statement->CloseCursor();
    FImpl->Eof = true;
}

int TIBSQL::FieldCount() const { return FImpl->Statement ? FImpl->Statement->ColumnCount() : 0; }

bool TIBSQL::FieldIsNull(int index) const {
    if (index < 0 || index >= FieldCount()) throw EIBClientError("Field index out of range");
    return FImpl->Statement->IsNull(index);
}

std::string TIBSQL::FieldAsString(int index) const {
    // This call also checks the index, and NULL leaves here, so the conversions below always have
    // a value to work on.
    if (FieldIsNull(index)) return std::string();
    const XSQLVAR& column = FImpl->Statement->Column(index);
    db::TFieldType type = FieldTypeOf(column);
    if (type == db::ftMemo || type == db::ftBlob) {
        ISC_QUAD id = BlobIdFromValue(std::get<int64_t>(ReadValue(column, false)));
        return ReadBlob(FDatabase->Client(), FImpl->Db, FImpl->Tr, id);
    }
    db::TFieldValue value = ReadValue(column, false);
    switch (type) {
        case db::ftString:
        case db::ftFixedChar: return std::get<std::string>(value);
        // sqlscale is negative for decimals: a stored 12345 with sqlscale -2 passes 2 and stands
        // for 123.45.
        case db::ftBCD: return ScaledToText(std::get<int64_t>(value), -column.sqlscale);
        case db::ftFloat: return rtl::FloatToStr(std::get<double>(value));
        case db::ftDate: return rtl::DateToStr(std::get<double>(value));
        case db::ftTime: return rtl::TimeToStr(std::get<double>(value));
        case db::ftDateTime: return rtl::DateTimeToStr(std::get<double>(value));
        case db::ftBoolean: return std::get<int64_t>(value) ? "True" : "False";
        case db::ftUnknown: return std::string();
        default: return rtl::IntToStr(std::get<int64_t>(value));
    }
}

}  // namespace ibx
