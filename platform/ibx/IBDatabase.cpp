#include "platform/ibx/IBDatabase.h"

#include <algorithm>
#include <exception>

#include "platform/ibx/DatabaseParams.h"
#include "platform/ibx/DatabasePath.h"
#include "platform/ibx/FbClient.h"
#include "platform/ibx/FbStatus.h"
#include "platform/ibx/SystemQuery.h"

namespace ibx {
namespace {

TLoginCallback& LoginCallback() {
    static TLoginCallback callback;
    return callback;
}

// The embedded engine holds a file for one process at a time; its own text
// ("I/O error during "lock" operation ...") does not say so plainly.
bool HeldByAnotherProgram(const FbStatus& status) {
    return status.Has(isc_already_opened) ||
           (status.Has(isc_io_error) && status.Text().find("\"lock\"") != std::string::npos);
}

[[noreturn]] void RaiseAttachError(const FbStatus& status, const std::string& name) {
    if (HeldByAnotherProgram(status))
        status.Check("The database " + name +
                     " is in use by another program, which holds the file for itself. Close that "
                     "program, or let both open the database through a server (host:path).\n");
    status.Raise();
}

// An end of a transaction that failed because the attachment is gone: the
// link to the server is lost, the server or database shut down, or the
// library has dropped the handle already.
bool LinkLost(const EIBInterBaseError& error) {
    switch (error.IBErrorCode()) {
        case isc_network_error:
        case isc_net_read_err:
        case isc_net_write_err:
        case isc_conn_lost:
        case isc_lost_db_connection:
        case isc_att_shutdown:
        case isc_shutdown:
        case isc_bad_db_handle:
        case isc_bad_trans_handle:
            return true;
        default:
            return false;
    }
}

}  // namespace

void SetLoginCallback(TLoginCallback callback) { LoginCallback() = std::move(callback); }

struct TIBDatabase::Impl {
    const FbClient& Client;
    isc_db_handle Handle = 0;
    std::vector<TIBTransaction*> Transactions;

    explicit Impl(const FbClient& client) : Client(client) {}

    // Ends each running transaction with its default action. Over a lost
    // link every end fails: the transaction is let go, and the first such
    // error is given back for one report. Any other failure is raised.
    std::exception_ptr EndTransactions() {
        std::exception_ptr lost;
        std::vector<TIBTransaction*> running = Transactions;
        for (TIBTransaction* t : running) {
            if (!t->Active()) continue;
            try {
                if (t->DefaultAction() == TACommit) t->Commit(); else t->Rollback();
            } catch (const EIBInterBaseError& error) {
                if (!LinkLost(error)) throw;
                t->Abandon();
                if (!lost) lost = std::current_exception();
            }
        }
        return lost;
    }

    void Detach() {
        FbStatus status(Client);
        Client.isc_detach_database(status.Vector(), &Handle);
        Handle = 0;  // a lost attachment is gone all the same
        status.Check();
    }
};

TIBDatabase::TIBDatabase(rtl::TComponent* AOwner)
    : rtl::TComponent(AOwner), FImpl(std::make_unique<Impl>(FbClient::Get())) {}

TIBDatabase::~TIBDatabase() {
    try {
        if (Connected()) {
            FImpl->EndTransactions();
            FImpl->Detach();
        }
    } catch (const std::exception&) {
        // nothing can report it any more
    }
    for (TIBTransaction* t : FImpl->Transactions) t->DatabaseFreed();
}

void TIBDatabase::SetDatabaseName(const std::string& name) {
    if (Connected()) throw EIBClientError("Cannot perform operation -- DB is currently open");
    FDatabaseName = name;
}

bool TIBDatabase::Connected() const { return FImpl->Handle != 0; }

void TIBDatabase::SetConnected(bool connected) {
    if (connected == Connected()) return;
    if (!connected) {
        // Closed also when the link is lost, so that the next connect starts afresh.
        std::exception_ptr failure = FImpl->EndTransactions();
        try {
            FImpl->Detach();
        } catch (const EIBInterBaseError&) {
            if (!failure) failure = std::current_exception();
        }
        if (AfterDisconnect) AfterDisconnect(this);
        if (failure) std::rethrow_exception(failure);
        return;
    }
    if (FDatabaseName.empty()) throw EIBClientError("Database name is missing");
    rtl::TStringList params = FParams;
    if (FLoginPrompt && LoginCallback()) {
        std::string userName = params.Values("user_name");
        std::string password;
        if (!LoginCallback()(FDatabaseName, userName, password))
            throw EIBClientError("Operation cancelled at user's request");
        params.SetValues("user_name", userName);
        params.SetValues("password", password);
    }
    std::string path = ResolveDatabasePath(FDatabaseName);
    std::string dpb = BuildDpb(params, FSQLDialect);
    FbStatus status(FImpl->Client);
    FImpl->Client.isc_attach_database(status.Vector(), 0, path.c_str(), &FImpl->Handle,
                                      static_cast<short>(dpb.size()), dpb.data());
    if (status.Failed()) {
        FImpl->Handle = 0;
        RaiseAttachError(status, FDatabaseName);
    }
    rtl::SetCodePage(ConnectionCharacterSet(params));
    if (AfterConnect) AfterConnect(this);
}

void TIBDatabase::GetTableNames(rtl::TStringList& list, bool systemTables) {
    if (!Connected()) Open();
    std::string sql = "SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE RDB$VIEW_BLR IS NULL";
    if (!systemTables) sql += " AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0";
    std::vector<std::string> names = QuerySystemNames(*this, sql, {});
    list.BeginUpdate();
    try {
        list.Clear();
        for (const std::string& name : names) list.Add(name);
    } catch (...) {
        list.EndUpdate();
        throw;
    }
    list.EndUpdate();
}

void* TIBDatabase::Handle() const { return Connected() ? &FImpl->Handle : nullptr; }

const FbClient& TIBDatabase::Client() const { return FImpl->Client; }

void TIBDatabase::AddTransaction(TIBTransaction* t) {
    auto& list = FImpl->Transactions;
    if (std::find(list.begin(), list.end(), t) == list.end()) list.push_back(t);
}

void TIBDatabase::RemoveTransaction(TIBTransaction* t) {
    auto& list = FImpl->Transactions;
    list.erase(std::remove(list.begin(), list.end(), t), list.end());
}

}  // namespace ibx
