#include "bench/TableMeasures.h"

#include <memory>

#include "bench/BigTable.h"
#include "bench/HeapUsage.h"
#include "bench/Stopwatch.h"
#include "platform/ibx/IBTable.h"
#include "tests/support/TempDatabase.h"

namespace bench {
namespace {

// A connection, a transaction and the table on the generated rows, in the
// primary key's order as a page opens it.
struct OpenableTable {
    explicit OpenableTable(const testsupport::TempDatabase& database) {
        database.Configure(Database);
        Database.Open();
        Transaction.SetDefaultDatabase(&Database);
        Table.SetDatabase(&Database);
        Table.SetTransaction(&Transaction);
        Table.SetTableName(kTableName);
    }
    ibx::TIBDatabase Database{nullptr};
    ibx::TIBTransaction Transaction{nullptr};
    ibx::TIBTable Table{nullptr};
};

}  // namespace

TablePass TableFirstRows(const testsupport::TempDatabase& database, int rows) {
    OpenableTable open(database);
    TablePass pass;
    Stopwatch clock;
    open.Table.Open();
    for (int row = 1; row < rows; ++row) open.Table.Next();
    pass.Seconds = clock.Seconds();
    pass.Rows = open.Table.RecNo() + 1;
    pass.Fetched = open.Table.RecordCount();
    open.Table.Close();
    return pass;
}

TablePass TableWalk(const testsupport::TempDatabase& database) {
    OpenableTable open(database);
    TablePass pass;
    const size_t heapBefore = HeapBytesInUse();
    Stopwatch clock;
    for (open.Table.Open(); !open.Table.Eof(); open.Table.Next()) ++pass.Rows;
    pass.Seconds = clock.Seconds();
    pass.Fetched = open.Table.RecordCount();
    const size_t heapAfter = HeapBytesInUse();
    pass.BytesPerRow = pass.Fetched ? static_cast<double>(heapAfter - heapBefore) / pass.Fetched : 0;
    open.Table.Close();
    return pass;
}

}  // namespace bench
