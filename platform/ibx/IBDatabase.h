// The connection and transaction components on the Firebird client library.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"

namespace ibx {

// An error reported by the client library or the server, with its own text.
class EIBInterBaseError : public rtl::Exception {
public:
    EIBInterBaseError(std::string message, long sqlCode, long gdsCode)
        : Exception(std::move(message)), FSQLCode(sqlCode), FIBErrorCode(gdsCode) {}
    long SQLCode() const { return FSQLCode; }
    long IBErrorCode() const { return FIBErrorCode; }

private:
    long FSQLCode;
    long FIBErrorCode;
};

// An error of the client components themselves ("Database name is missing", ...).
class EIBClientError : public rtl::Exception { using Exception::Exception; };

struct FbClient;
class TIBTransaction;
class TIBDataSetBase;  // implemented in IBTable.h; tables register with their transaction

enum TTransactionAction { TARollback, TACommit };

// Asked when LoginPrompt is on: shows database and user name, edits user name
// and password; false when cancelled. The window layer installs its dialog.
using TLoginCallback = std::function<bool(const std::string& databaseName, std::string& userName,
                                          std::string& password)>;
void SetLoginCallback(TLoginCallback callback);

class TIBDatabase : public rtl::TComponent {
public:
    // Raises when the client library cannot be loaded:
    // "InterBase library libfbclient.so.2 not found in the path. Please install InterBase to use this functionality"
    explicit TIBDatabase(rtl::TComponent* AOwner);
    ~TIBDatabase() override;  // closes the connection without AfterDisconnect

    const std::string& DatabaseName() const { return FDatabaseName; }
    void SetDatabaseName(const std::string& name);  // only while closed
    rtl::TStringList& Params() { return FParams; }
    bool LoginPrompt() const { return FLoginPrompt; }
    void SetLoginPrompt(bool on) { FLoginPrompt = on; }
    int SQLDialect() const { return FSQLDialect; }
    void SetSQLDialect(int dialect) { FSQLDialect = dialect; }
    int IdleTimer() const { return FIdleTimer; }
    void SetIdleTimer(int ms) { FIdleTimer = ms; }
    TIBTransaction* DefaultTransaction() const { return FDefaultTransaction; }
    void SetDefaultTransaction(TIBTransaction* t) { FDefaultTransaction = t; }

    bool Connected() const;
    void SetConnected(bool connected);
    void Open() { SetConnected(true); }
    void Close() { SetConnected(false); }

    // Names of the tables (never views); system tables too when asked. Opens
    // the connection first when closed. Reads in an internal transaction that
    // is committed also when the listing fails.
    void GetTableNames(rtl::TStringList& list, bool systemTables);

    rtl::TNotifyEvent AfterConnect;
    rtl::TNotifyEvent AfterDisconnect;

    // For the client components.
    void* Handle() const;  // the attachment (isc_db_handle*), nullptr when closed
    const FbClient& Client() const;
    void AddTransaction(TIBTransaction* t);
    void RemoveTransaction(TIBTransaction* t);

private:
    struct Impl;
    std::unique_ptr<Impl> FImpl;
    std::string FDatabaseName;
    rtl::TStringList FParams;
    bool FLoginPrompt = false;
    int FSQLDialect = 3;
    int FIdleTimer = 0;
    TIBTransaction* FDefaultTransaction = nullptr;
};

// A transaction with the starter rules of the table pages: opening a table
// while the transaction is not running starts it and makes the table its
// starter; closing the starter commits; a commit first closes its tables.
class TIBTransaction : public rtl::TComponent {
public:
    explicit TIBTransaction(rtl::TComponent* AOwner);
    ~TIBTransaction() override;  // ends a running transaction with DefaultAction

    TIBDatabase* DefaultDatabase() const { return FDefaultDatabase; }
    void SetDefaultDatabase(TIBDatabase* database);
    TTransactionAction DefaultAction() const { return FDefaultAction; }
    void SetDefaultAction(TTransactionAction a) { FDefaultAction = a; }
    rtl::TStringList& Params() { return FParams; }

    bool Active() const;
    void SetActive(bool active);
    void StartTransaction();
    void Commit();    // closes the tables working in it first
    void Rollback();
    // After an end that failed because the link to the server is lost: rolls
    // back as far as the library still can and lets the handle go.
    void Abandon();

    // For the client components.
    void* Handle() const;  // isc_tr_handle*, nullptr when not running
    void AddDataSet(TIBDataSetBase* ds);
    void RemoveDataSet(TIBDataSetBase* ds);
    void DatabaseFreed();  // the database is going away: forget it

private:
    void End(TTransactionAction action);  // closes the data sets, then commits or rolls back

    struct Impl;
    std::unique_ptr<Impl> FImpl;
    TIBDatabase* FDefaultDatabase = nullptr;
    TTransactionAction FDefaultAction = TACommit;
    rtl::TStringList FParams;
};

}  // namespace ibx
