#include "bench/TableMeasures.h"

#include "bench/BigTable.h"
#include "bench/PeakMemory.h"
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

// Opens the table, runs `walk` on it, and takes the time and the memory it kept.
template <typename Walk>
Pass Walked(const testsupport::TempDatabase& database, Walk walk) {
    OpenableTable open(database);
    Pass pass;
    const PeakMemory memory;
    Stopwatch clock;
    open.Table.Open();
    walk(open.Table);
    pass.Seconds = clock.Seconds();
    pass.Rows = open.Table.RecNo() + 1;
    pass.Fetched = open.Table.RecordCount();
    pass.BytesPerRow = pass.Fetched ? memory.GrowthBytes() / static_cast<double>(pass.Fetched) : 0;
    open.Table.Close();
    return pass;
}

}  // namespace

Pass TableFirstRows(const testsupport::TempDatabase& database, int rows) {
    return Walked(database, [rows](ibx::TIBTable& table) {
        for (int row = 1; row < rows; ++row) table.Next();
    });
}

Pass TableWalkNext(const testsupport::TempDatabase& database) {
    return Walked(database, [](ibx::TIBTable& table) {
        while (!table.Eof()) table.Next();
    });
}

Pass TableWalkLast(const testsupport::TempDatabase& database) {
    return Walked(database, [](ibx::TIBTable& table) { table.Last(); });
}

}  // namespace bench
