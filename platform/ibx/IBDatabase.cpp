#include "platform/ibx/IBDatabase.h"

#include <algorithm>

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

}  // namespace

void SetLoginCallback(TLoginCallback callback) { LoginCallback() = std::move(callback); }

struct TIBDatabase::Impl {
    const FbClient& Client;
    isc_db_handle Handle = 0;
    std::vector<TIBTransaction*> Transactions;

    explicit Impl(const FbClient& client) : Client(client) {}

    void EndTransactions() {
        std::vector<TIBTransaction*> running = Transactions;
        for (TIBTransaction* t : running) {
            if (!t->Active()) continue;
            if (t->DefaultAction() == TACommit) t->Commit(); else t->Rollback();
        }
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
        FImpl->EndTransactions();
        FImpl->Detach();
        if (AfterDisconnect) AfterDisconnect(this);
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
