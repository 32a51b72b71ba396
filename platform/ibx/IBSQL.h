// One SQL statement with parameters, its result read row by row as text.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ibx/IBDatabase.h"

namespace ibx {

class TIBSQL : public rtl::TComponent {
public:
    explicit TIBSQL(rtl::TComponent* AOwner);
    ~TIBSQL() override;

    TIBDatabase* Database() const { return FDatabase; }
    void SetDatabase(TIBDatabase* database) { FDatabase = database; }
    TIBTransaction* Transaction() const { return FTransaction; }
    void SetTransaction(TIBTransaction* transaction) { FTransaction = transaction; }
    // The statement text; input parameters are written "?" and bound by position.
    void SetSQL(const std::string& text);
    const std::string& SQL() const { return FSQL; }
    // A parameter never set goes to the server as NULL.
    void SetParamAsString(int index, const std::string& value);

    // Prepares, executes, and for a select fetches the first row.
    void ExecQuery();
    bool Eof() const;
    void Next();
    void Close();
    int FieldCount() const;
    // Column of the current row as text: NULL empty, a text BLOB whole, CHAR with its blanks.
    std::string FieldAsString(int index) const;
    bool FieldIsNull(int index) const;

private:
    struct Impl;
    std::unique_ptr<Impl> FImpl;
    TIBDatabase* FDatabase = nullptr;
    TIBTransaction* FTransaction = nullptr;
    std::string FSQL;
};

}  // namespace ibx
