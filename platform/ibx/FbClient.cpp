/*
 * Opens a client library by name at run time and hands out a table of its entry points. Open looks
 * the name up in a process-wide map under a mutex, has Load fill a table on the first request, and
 * throws EIBClientError when that yields nothing. Get serves the default library and, once it has
 * succeeded, no longer goes through the lock.
 */
#include "platform/ibx/FbClient.h"

#include <dlfcn.h>

#include <map>
#include <memory>
#include <mutex>

#include "platform/ibx/IBDatabase.h"

namespace ibx {
namespace {

template <typename Fn>
bool Resolve(void* library, const char* symbol, Fn& entry) {
    entry = reinterpret_cast<Fn>(dlsym(library, symbol));
    return entry != nullptr;
}

std::unique_ptr<FbClient> Load(const std::string& libraryName) {
    // RTLD_NOW makes unresolved symbols fail here instead of at a later call; RTLD_LOCAL keeps the
    // library's symbols out of the lookup of others.
    void* library = dlopen(libraryName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    auto client = std::make_unique<FbClient>();
// Resolve stands before "&& ok", so each entry is looked up even after a miss, and one miss keeps
// ok false.
#define KORVANE_FB_RESOLVE(name) ok = Resolve(library, #name, client->name) && ok
    bool ok = true;
    KORVANE_FB_RESOLVE(isc_attach_database);
    KORVANE_FB_RESOLVE(isc_detach_database);
    KORVANE_FB_RESOLVE(isc_drop_database);
    KORVANE_FB_RESOLVE(isc_start_multiple);
    KORVANE_FB_RESOLVE(isc_commit_transaction);
    KORVANE_FB_RESOLVE(isc_rollback_transaction);
    KORVANE_FB_RESOLVE(isc_dsql_execute_immediate);
    KORVANE_FB_RESOLVE(isc_dsql_allocate_statement);
    KORVANE_FB_RESOLVE(isc_dsql_prepare);
    KORVANE_FB_RESOLVE(isc_dsql_describe);
    KORVANE_FB_RESOLVE(isc_dsql_describe_bind);
    KORVANE_FB_RESOLVE(isc_dsql_sql_info);
    KORVANE_FB_RESOLVE(isc_dsql_execute);
    KORVANE_FB_RESOLVE(isc_dsql_execute2);
    KORVANE_FB_RESOLVE(isc_dsql_fetch);
    KORVANE_FB_RESOLVE(isc_dsql_free_statement);
    KORVANE_FB_RESOLVE(isc_open_blob2);
    KORVANE_FB_RESOLVE(isc_create_blob2);
    KORVANE_FB_RESOLVE(isc_get_segment);
    KORVANE_FB_RESOLVE(isc_put_segment);
    KORVANE_FB_RESOLVE(isc_close_blob);
    KORVANE_FB_RESOLVE(isc_cancel_blob);
    KORVANE_FB_RESOLVE(isc_sqlcode);
    KORVANE_FB_RESOLVE(fb_interpret);
#undef KORVANE_FB_RESOLVE
    if (!ok) {
        dlclose(library);
        return nullptr;
    }
    return client;  // the library handle is kept open for the run on purpose
}

}  // namespace

const FbClient& FbClient::Open(const std::string& libraryName) {
    static std::mutex guard;
    static std::map<std::string, std::unique_ptr<FbClient>> loaded;
    std::lock_guard<std::mutex> lock(guard);
    auto& slot = loaded[libraryName];
    if (!slot) slot = Load(libraryName);
    if (!slot) {
        // Drops the empty slot; a later Open of the same name tries again.
        loaded.erase(libraryName);
        throw EIBClientError("InterBase library " + libraryName +
                             " not found in the path. Please install InterBase to use this functionality");
    }
    return *slot;
}

const FbClient& FbClient::Get() {
    // If Open throws, the static stays uninitialised and the next Get tries again.
    static const FbClient& client = Open(kClientLibraryName);
    return client;
}

}  // namespace ibx
