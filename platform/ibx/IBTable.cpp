/*
 * Feeds a data set from a select over one table and writes its edits back through prepared
 * statements. InternalOpen starts the transaction if needed, opens the cursor and derives the
 * field definitions; InternalFetch then delivers rows, and InternalPost and InternalDelete address
 * a row by the key read with it. Column 0 of the cursor is that key, so column i of the cursor is
 * entry i - 1 of Columns. InternalClose frees the statements before it commits a transaction that
 * this table started.
 */
#include "platform/ibx/IBTable.h"

#include <map>

#include "platform/ibx/FbBlob.h"
#include "platform/ibx/FbStatement.h"
#include "platform/ibx/FbValues.h"
#include "platform/ibx/TableMetadata.h"
#include "platform/ibx/TableSql.h"
#include "platform/rtl/FlagScope.h"

namespace ibx {
namespace {

// The public headers keep the client library's handle types out of sight.
isc_db_handle* AttachmentOf(const TIBDatabase& database) { return static_cast<isc_db_handle*>(database.Handle()); }
isc_tr_handle* HandleOf(const TIBTransaction& transaction) {
    return static_cast<isc_tr_handle*>(transaction.Handle());
}

std::unique_ptr<FbStatement> PreparedStatement(const TIBDatabase& database, const TIBTransaction& transaction,
                                               const std::string& sql) {
    auto statement = std::make_unique<FbStatement>(database.Client(), AttachmentOf(database));
    statement->Prepare(HandleOf(transaction), sql, database.SQLDialect());
    return statement;
}

// RDB$DB_KEY, then every column, as an insert's RETURNING gives them.
void ReadReturnedRow(const FbStatement& statement, db::TRecordData& record) {
    record.Key.assign(ColumnView(statement.Column(0)));
    const int count = statement.ColumnCount();
    // The key takes column 0, so a returned row of 4 columns gives 3 values, column i going to
    // Values[i - 1].
    record.Values.resize(static_cast<size_t>(count - 1));
    for (int i = 1; i < count; ++i) ReadValueInto(statement.Column(i), statement.IsNull(i), record.Values[i - 1]);
}

}  // namespace

struct TIBTable::Impl {
    // The one ordering setting: an index name, or field names.
    bool ByIndexName = false;
    std::string Order;

    std::unique_ptr<FbStatement> Cursor;
    std::vector<db::TFieldDef> Columns;  // the cursor's columns after RDB$DB_KEY
    // Statements of the posts and deletes, by kind and written columns (indexes
    // into Columns), so that a post finds its statement without making the text.
    std::map<std::pair<WriteKind, std::vector<int>>, std::unique_ptr<FbStatement>> Writers;
    // Cleared before the commit in InternalClose and whenever the transaction is replaced or
    // freed, so that the table never ends a transaction it did not start.
    bool Starter = false;  // this table's open started the transaction
    // True while InternalClose runs. Its commit makes the transaction close all registered tables,
    // this one included; the flag stops that second close.
    bool Closing = false;
};

TIBTable::TIBTable(rtl::TComponent* AOwner) : TIBDataSetBase(AOwner), FImpl(std::make_unique<Impl>()) {}

// The owner may be half gone: the table closes without its events.
TIBTable::~TIBTable() {
    AfterOpen = nullptr;
    AfterClose = nullptr;
    // The close has to happen in this destructor, while virtual calls still reach the
    // InternalClose of this class. An exception must not leave a destructor.
    try {
        Close();
    } catch (const std::exception&) {
        // nothing can report it any more
    }
    // The transaction keeps plain pointers to its tables; without this it would later call a
    // destroyed one.
    if (FTransaction) FTransaction->RemoveDataSet(this);
}

void TIBTable::SetDatabase(TIBDatabase* database) {
    if (Active()) DatabaseError("Cannot perform this operation on an open dataset");
    FDatabase = database;
}

void TIBTable::SetTransaction(TIBTransaction* transaction) {
    if (transaction == FTransaction) return;
    if (Active()) DatabaseError("Cannot perform this operation on an open dataset");
    if (FTransaction) FTransaction->RemoveDataSet(this);
    FTransaction = transaction;
    FImpl->Starter = false;
    // Registration is what lets the end of the transaction close this table first.
    if (FTransaction) FTransaction->AddDataSet(this);
}

void TIBTable::SetTableName(const std::string& name) {
    if (Active()) DatabaseError("Cannot perform this operation on an open dataset");
    if (name == FTableName) return;
    FTableName = name;
    // An index or field list belongs to the old table, so it is dropped; setting the same name
    // again returns above and keeps the order.
    FImpl->ByIndexName = false;
    FImpl->Order.clear();
}

void TIBTable::SetReadOnly(bool readOnly) {
    if (Active()) DatabaseError("Cannot perform this operation on an open dataset");
    FReadOnly = readOnly;
}

bool TIBTable::CanModify() const { return !FReadOnly; }

std::string TIBTable::IndexName() const { return FImpl->ByIndexName ? FImpl->Order : std::string(); }

std::string TIBTable::IndexFieldNames() const {
    return FImpl->ByIndexName ? std::string() : FImpl->Order;
}

void TIBTable::SetIndexName(const std::string& name) { SetOrder(true, name); }

void TIBTable::SetIndexFieldNames(const std::string& names) { SetOrder(false, names); }

// Either form of the setting; empty in either form is the same: no order.
void TIBTable::SetOrder(bool byIndexName, const std::string& order) {
    if (Active()) CheckBrowseMode();
    // Going from an empty index name to empty field names is no change, but the text "ID" moved
    // from one form to the other is, since an index and a field may share a name.
    bool unchanged = order == FImpl->Order && (order.empty() || byIndexName == FImpl->ByIndexName);
    FImpl->ByIndexName = byIndexName;
    FImpl->Order = order;
    if (!unchanged && Active()) RereadCursor();
}

void TIBTable::GetIndexNames(rtl::TStringList& list) {
    if (!FDatabase) throw EIBClientError("Database not assigned");
    if (!FDatabase->Connected()) FDatabase->Open();
    // The names are read before the list is touched, so a failed read leaves the caller's list as
    // it was.
    std::vector<std::string> names = IndexNames(*FDatabase, FTableName);
    list.BeginUpdate();
    list.Clear();
    for (const std::string& name : names) list.Add(name);
    list.EndUpdate();
}

// Picks the order by precedence: a named index, then the listed fields, then the primary key if
// DefaultIndex is on, otherwise none. "CITY;NAME" as field names gives two entries in that
// sequence, each with its flag false. The result is used when the cursor is built, so a changed
// DefaultIndex does not touch a cursor that is already open.
std::vector<TOrderField> TIBTable::OrderFields() const {
    if (FImpl->ByIndexName && !FImpl->Order.empty()) return IndexOrder(*FDatabase, FTableName, FImpl->Order);
    if (!FImpl->Order.empty()) {
        std::vector<TOrderField> fields;
        for (std::string& name : SplitFieldNames(FImpl->Order)) fields.push_back({std::move(name), false});
        return fields;
    }
    return FDefaultIndex ? PrimaryKeyOrder(*FDatabase, FTableName) : std::vector<TOrderField>();
}

void TIBTable::InternalOpen(std::vector<db::TFieldDef>& defs) {
    if (!FDatabase) throw EIBClientError("Database not assigned");
    if (!FTransaction) throw EIBClientError("Transaction not assigned");
    if (FTableName.empty()) throw EIBClientError("Table name is missing");
    if (!FDatabase->Connected()) FDatabase->Open();
    if (!FTransaction->Active()) {
        FTransaction->StartTransaction();
        // Set only after the start succeeded. A table that finds the transaction running leaves it
        // to whoever started it.
        FImpl->Starter = true;
    }
    std::map<std::string, TColumnRules> rules = ColumnRules(*FDatabase, FTableName);
    auto cursor = PreparedStatement(*FDatabase, *FTransaction, SelectTableSql(FTableName, OrderFields()));
    cursor->Execute(HandleOf(*FTransaction));

    FImpl->Columns.clear();
    for (int i = 1; i < cursor->ColumnCount(); ++i) {
        const XSQLVAR& column = cursor->Column(i);
        db::TFieldDef def;
        // The client library gives the name with a length and no terminating zero.
        def.Name.assign(column.sqlname, static_cast<size_t>(column.sqlname_length));
        def.DataType = FieldTypeOf(column);
        // A NUMERIC(9,2) column has sqlscale -2 and gets Scale 2.
        def.Scale = column.sqlscale < 0 ? -column.sqlscale : 0;
        const TColumnRules& rule = rules[def.Name];
        // sqllen counts bytes, so a VARCHAR(10) in UTF8 reports 40; the length in characters from
        // the column rules is preferred, and sqllen serves only when that is not positive.
        if (def.DataType == db::ftString || def.DataType == db::ftFixedChar)
            def.Size = rule.CharacterLength > 0 ? rule.CharacterLength : column.sqllen;
        def.ReadOnly = rule.Computed || def.DataType == db::ftUnknown;
        // The lowest bit of sqltype marks a nullable column: 449 is a nullable VARCHAR, 448 one
        // that is NOT NULL. A value is demanded only where the server can supply none itself.
        def.Required = !(column.sqltype & 1) && !rule.HasDefault && !rule.Computed;
        FImpl->Columns.push_back(def);
    }
    defs = FImpl->Columns;
    // Stored last, so an exception in the steps above leaves FImpl->Cursor unchanged.
    FImpl->Cursor = std::move(cursor);
}

bool TIBTable::InternalFetch(db::TRowWriter& row) {
    FbStatement& cursor = *FImpl->Cursor;
    if (!cursor.Fetch()) return false;
    row.Key(ColumnView(cursor.Column(0)));
    for (int i = 1; i < cursor.ColumnCount(); ++i) WriteValue(cursor.Column(i), cursor.IsNull(i), row);
    return true;
}

// Closing the table that started the transaction commits it.
void TIBTable::InternalClose() {
    rtl::FlagScope closing(FImpl->Closing);
    // The writers go with the cursor, because their map keys are positions in Columns, which the
    // next open builds anew.
    FImpl->Writers.clear();
    FImpl->Cursor.reset();
    if (!FImpl->Starter) return;
    FImpl->Starter = false;
    // The commit also closes the other tables in the transaction: if A started it and B joined,
    // closing A closes B. When the close itself comes from an ending transaction, this call
    // returns at once and that end carries on.
    if (FTransaction && FTransaction->Active()) FTransaction->Commit();
}

FbStatement& TIBTable::Writer(WriteKind kind, const std::vector<int>& columns) {
    // The key holds the positions in the order given; InternalPost lists them ascending, so two
    // posts that change columns 1 and 3 share one statement. If preparing throws, the slot stays
    // empty and the next post tries again.
    auto& slot = FImpl->Writers[{kind, columns}];
    if (!slot) {
        std::vector<std::string> names;
        for (int i : columns) names.push_back(FImpl->Columns[i].Name);
        const std::string sql = kind == WriteKind::Update   ? UpdateRowSql(FTableName, names)
                                : kind == WriteKind::Insert ? InsertRowSql(FTableName, names, ColumnNames())
                                                            : DeleteRowSql(FTableName);
        slot = PreparedStatement(*FDatabase, *FTransaction, sql);
    }
    return *slot;
}

void TIBTable::BindColumn(FbStatement& statement, int param, int column, const db::TFieldValue& value) {
    const db::TFieldDef& def = FImpl->Columns[column];
    bool blob = def.DataType == db::ftMemo || def.DataType == db::ftBlob;
    if (!blob) return BindValue(statement, param, def.DataType, def.Scale, value);
    // A string is new content: it is written as a new BLOB in the same transaction and the id of
    // that BLOB is bound. An integer is the id of a stored BLOB and is bound as it is, so an
    // untouched BLOB is not copied. Anything else is NULL.
    if (const auto* content = std::get_if<std::string>(&value)) {
        const ISC_QUAD written = WriteBlob(FDatabase->Client(), AttachmentOf(*FDatabase), HandleOf(*FTransaction), *content);
        statement.SetParamBlob(param, written);
    } else if (const auto* id = std::get_if<int64_t>(&value)) {
        statement.SetParamBlob(param, BlobIdFromValue(*id));
    } else {
        statement.SetParamNull(param);
    }
}

void TIBTable::InternalPost(db::TRecordData& record, const std::vector<bool>& changed, bool inserting) {
    if (FReadOnly) DatabaseError("Cannot modify a read-only dataset");
    std::vector<int> columns;
    for (size_t i = 0; i < FImpl->Columns.size(); ++i) {
        // An insert also writes values that are present but not marked as changed. An untouched
        // NULL is left out, so the column's default can apply, while a field changed to NULL is
        // sent as NULL.
        bool wanted = changed[i] || (inserting && !std::holds_alternative<std::monostate>(record.Values[i]));
        if (wanted && !FImpl->Columns[i].ReadOnly) columns.push_back(static_cast<int>(i));
    }
    // An update with nothing to write is done; an insert still runs without columns, since the row
    // itself is new.
    if (!inserting && columns.empty()) return;
    FbStatement& statement = Writer(inserting ? WriteKind::Insert : WriteKind::Update, columns);
    for (size_t p = 0; p < columns.size(); ++p)
        BindColumn(statement, static_cast<int>(p), columns[p], record.Values[columns[p]]);
    // The key follows the written columns: with two of them, parameters 0 and 1 are values and 2
    // is the key.
    if (!inserting) statement.SetParamText(static_cast<int>(columns.size()), record.Key);
    statement.Execute(HandleOf(*FTransaction));
    // The record takes the key and values the server returned, so that a later update or delete
    // finds the new row.
    if (inserting) ReadReturnedRow(statement, record);
}

std::vector<std::string> TIBTable::ColumnNames() const {
    std::vector<std::string> names;
    for (const db::TFieldDef& column : FImpl->Columns) names.push_back(column.Name);
    return names;
}

void TIBTable::InternalDelete(const db::TRecordData& record) {
    if (FReadOnly) DatabaseError("Cannot modify a read-only dataset");
    // The empty column list gives all deletes a single shared statement.
    FbStatement& statement = Writer(WriteKind::Delete, {});
    statement.SetParamText(0, record.Key);
    statement.Execute(HandleOf(*FTransaction));
}

std::string TIBTable::InternalLoadBlob(int64_t blobId) const {
    if (!FTransaction || !FTransaction->Active()) throw EIBClientError("Transaction is not active");
    return ReadBlob(FDatabase->Client(), AttachmentOf(*FDatabase), HandleOf(*FTransaction), BlobIdFromValue(blobId));
}

void TIBTable::CloseForTransactionEnd() {
    if (Active() && !FImpl->Closing) Close();
}

void TIBTable::TransactionFreed() {
    // The transaction's destructor is walking its list of data sets here, so this must not call
    // RemoveDataSet.
    FTransaction = nullptr;
    FImpl->Starter = false;
}

}  // namespace ibx
