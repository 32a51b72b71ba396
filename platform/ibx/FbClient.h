// The Firebird client library, opened at run time. The entry points are typed
// from ibase.h; nothing links against libfbclient.
#pragma once

#include <ibase.h>

#include <string>

namespace ibx {

#define KORVANE_FB_ENTRY(name) decltype(&::name) name = nullptr

struct FbClient {
    KORVANE_FB_ENTRY(isc_attach_database);
    KORVANE_FB_ENTRY(isc_detach_database);
    KORVANE_FB_ENTRY(isc_drop_database);
    KORVANE_FB_ENTRY(isc_start_multiple);
    KORVANE_FB_ENTRY(isc_commit_transaction);
    KORVANE_FB_ENTRY(isc_rollback_transaction);
    KORVANE_FB_ENTRY(isc_dsql_execute_immediate);
    KORVANE_FB_ENTRY(isc_dsql_allocate_statement);
    KORVANE_FB_ENTRY(isc_dsql_prepare);
    KORVANE_FB_ENTRY(isc_dsql_describe);
    KORVANE_FB_ENTRY(isc_dsql_describe_bind);
    KORVANE_FB_ENTRY(isc_dsql_sql_info);
    KORVANE_FB_ENTRY(isc_dsql_execute);
    KORVANE_FB_ENTRY(isc_dsql_execute2);
    KORVANE_FB_ENTRY(isc_dsql_fetch);
    KORVANE_FB_ENTRY(isc_dsql_free_statement);
    KORVANE_FB_ENTRY(isc_open_blob2);
    KORVANE_FB_ENTRY(isc_create_blob2);
    KORVANE_FB_ENTRY(isc_get_segment);
    KORVANE_FB_ENTRY(isc_put_segment);
    KORVANE_FB_ENTRY(isc_close_blob);
    KORVANE_FB_ENTRY(isc_cancel_blob);
    KORVANE_FB_ENTRY(isc_sqlcode);
    KORVANE_FB_ENTRY(fb_interpret);

    // The library of the given file name; raises EIBClientError
    // "InterBase library <name> not found in the path. ..." when it cannot be
    // opened or lacks an entry point. The library stays loaded for the run.
    static const FbClient& Open(const std::string& libraryName);
    // libfbclient.so.2, opened once.
    static const FbClient& Get();
};

#undef KORVANE_FB_ENTRY

inline constexpr const char* kClientLibraryName = "libfbclient.so.2";

}  // namespace ibx
