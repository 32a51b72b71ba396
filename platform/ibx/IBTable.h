// A table of the database as a data set: its rows through a cursor in the
// chosen order, edited through statements keyed by RDB$DB_KEY.
#pragma once

#include "platform/db/DB.h"
#include "platform/ibx/IBDatabase.h"

namespace ibx {

class FbStatement;
struct TOrderField;

// What a transaction needs of the data sets working in it.
class TIBDataSetBase : public db::TDataSet {
public:
    using db::TDataSet::TDataSet;
    virtual TIBTransaction* Transaction() const = 0;
    // The transaction ends: close, unless this data set is closing already.
    virtual void CloseForTransactionEnd() = 0;
    // The transaction is going away: forget it.
    virtual void TransactionFreed() = 0;
};

class TIBTable : public TIBDataSetBase {
public:
    explicit TIBTable(rtl::TComponent* AOwner);
    ~TIBTable() override;

    TIBDatabase* Database() const { return FDatabase; }
    void SetDatabase(TIBDatabase* database);
    TIBTransaction* Transaction() const override { return FTransaction; }
    void SetTransaction(TIBTransaction* transaction);

    const std::string& TableName() const { return FTableName; }
    void SetTableName(const std::string& name);  // only while closed; a new name clears the order
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly);             // only while closed
    bool CanModify() const override;

    // One ordering setting in two forms: writing either replaces the other and
    // the form not in force reads as empty. On an open table a write first
    // leaves edit mode, then, when the setting changed, re-reads the rows.
    std::string IndexName() const;
    void SetIndexName(const std::string& name);
    std::string IndexFieldNames() const;
    void SetIndexFieldNames(const std::string& names);  // field names separated by ";"
    bool DefaultIndex() const { return FDefaultIndex; }
    void SetDefaultIndex(bool on) { FDefaultIndex = on; }

    // Names of the table's indices (RDB$INDICES), trailing blanks removed.
    void GetIndexNames(rtl::TStringList& list);

protected:
    void InternalOpen(std::vector<db::TFieldDef>& defs) override;
    bool InternalFetch(db::TRowWriter& row) override;
    void InternalClose() override;
    void InternalPost(db::TRecordData& record, const std::vector<bool>& changed,
                      bool inserting) override;
    void InternalDelete(const db::TRecordData& record) override;
    std::string InternalLoadBlob(int64_t blobId) const override;

public:
    void CloseForTransactionEnd() override;
    void TransactionFreed() override;

private:
    void SetOrder(bool byIndexName, const std::string& order);
    std::vector<TOrderField> OrderFields() const;
    enum class WriteKind { Update, Insert, Delete };
    // Prepared once per kind and set of written columns while the cursor is open.
    FbStatement& Writer(WriteKind kind, const std::vector<int>& columns);
    void BindColumn(FbStatement& statement, int param, int column, const db::TFieldValue& value);
    std::vector<std::string> ColumnNames() const;

    struct Impl;
    std::unique_ptr<Impl> FImpl;
    TIBDatabase* FDatabase = nullptr;
    TIBTransaction* FTransaction = nullptr;
    std::string FTableName;
    bool FReadOnly = false;
    bool FDefaultIndex = true;
};

}  // namespace ibx
