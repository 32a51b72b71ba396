/*
 * Times the plain client-library loops: first rows, a full walk, an export to a file and a fill by
 * key; one more function only prepares a statement to size its row. Each function starts a
 * transaction, works with its statements in an inner scope or a temporary, and commits once they
 * are dropped. Where the clock starts decides what is measured: RawFirstRows includes the prepare,
 * while the walk, the export and the fill start after it.
 */
#include "bench/RawMeasures.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

#include "bench/BigTable.h"
#include "bench/Stopwatch.h"
#include "platform/ibx/TableSql.h"

namespace bench {
namespace {

// A file made anew for writing, closed at the end of its scope.
class OutputFile {
public:
    explicit OutputFile(const std::string& name)
        : FName(name), FHandle(::open(name.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0666)) {
        // O_TRUNC empties a file that exists already, so an earlier export under the same name is
        // lost.
        if (FHandle < 0) throw std::runtime_error("cannot create " + name);
    }
    ~OutputFile() { ::close(FHandle); }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // One write per line, as the program writes its lines: no buffer in between.
    void Write(const std::string& line) const {
        // A short write counts as a failure too; the rest of the line is not retried.
        if (::write(FHandle, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            throw std::runtime_error("cannot write " + FName);
    }

private:
    std::string FName;
    int FHandle;
};

// The values of columns 1.. of the fetched row (or their names), joined by `separator`, then CR LF.
template <typename TextOf>
void BuildLine(std::string& line, const XSQLDA& columns, char separator, TextOf textOf) {
    // clear keeps the capacity, so one string serves every row of an export.
    line.clear();
    // Column 0 is the row's key and is left out. Three columns with separator ';' give "a;b" and
    // CR LF.
    for (int i = 1; i < columns.sqld; ++i) {
        if (i > 1) line += separator;
        textOf(line, columns.sqlvar[i]);
    }
    line += "\r\n";
}

void BindText(XSQLVAR& param, char* data, size_t length, short* nullFlag) {
    // The type the server described is replaced by nullable CHAR, leaving the server to convert
    // the text to the column's own type. The descriptor keeps only the pointers, so data and flag
    // must stay alive until the last Execute, and the length must fit a short.
    param.sqltype = SQL_TEXT + 1;
    param.sqlscale = 0;
    param.sqllen = static_cast<short>(length);
    param.sqldata = data;
    param.sqlind = nullFlag;
}

}  // namespace

Pass RawFirstRows(RawConnection& connection, const std::string& sql, int rows) {
    connection.StartTransaction();
    Pass pass;
    // Started before the statement is constructed, so preparing it is part of the time.
    Stopwatch clock;
    {
        RawStatement statement(connection, sql);
        statement.Execute();
        while (pass.Rows < rows && statement.Fetch()) ++pass.Rows;
        // Read inside the scope, before the statement is dropped.
        pass.Seconds = clock.Seconds();
    }
    connection.Commit();
    return pass;
}

Pass RawWalk(RawConnection& connection, const std::string& sql) {
    connection.StartTransaction();
    Pass pass;
    {
        RawStatement statement(connection, sql);
        Stopwatch clock;
        statement.Execute();
        while (statement.Fetch()) ++pass.Rows;
        pass.Seconds = clock.Seconds();
    }
    connection.Commit();
    return pass;
}

size_t RawRowBytes(RawConnection& connection, const std::string& sql) {
    connection.StartTransaction();
    // The temporary statement is gone at the end of this line, before the commit. It is prepared
    // but never executed, since the column descriptions are enough.
    const size_t bytes = RawStatement(connection, sql).RowBytes();
    connection.Commit();
    return bytes;
}

Pass RawExport(RawConnection& connection, const std::string& sql, const std::string& fileName, char separator) {
    connection.StartTransaction();
    Pass pass;
    {
        RawStatement statement(connection, sql);
        const XSQLDA& columns = statement.Columns();
        Stopwatch clock;
        // Creating the file falls within the time; closing it does not, as the clock is read
        // before the scope ends.
        const OutputFile file(fileName);
        std::string line;
        // The header goes through BuildLine as well, so names and values line up and both skip the
        // key.
        BuildLine(line, columns, separator, [](std::string& text, const XSQLVAR& column) {
            text.append(column.sqlname, static_cast<size_t>(column.sqlname_length));
        });
        file.Write(line);
        statement.Execute();
        while (statement.Fetch()) {
            BuildLine(line, columns, separator, [&](std::string& text, const XSQLVAR& column) {
                // The connection is passed along because a BLOB column holds only an id, and its
                // content takes further calls to the server.
                AppendColumnText(text, column, connection);
            });
            file.Write(line);
            ++pass.Rows;
        }
        pass.Seconds = clock.Seconds();
    }
    connection.Commit();
    return pass;
}

Pass RawFill(RawConnection& connection, const std::string& sql, const std::string& column, int count,
             const std::string& text) {
    connection.StartTransaction();
    Pass pass;
    {
        // The first column of `sql` must be the RDB$DB_KEY of rows in kTableName, the table that
        // the UPDATE names.
        RawStatement select(connection, sql);
        RawStatement update(connection, "UPDATE " + ibx::QuoteIdentifier(kTableName) + " SET " +
                                            ibx::QuoteIdentifier(column) + " = ? WHERE RDB$DB_KEY = ?");
        // A copy, because sqldata wants a writable pointer and the parameter is const.
        std::string value = text;
        short notNull = 0;
        XSQLVAR& key = select.Columns().sqlvar[0];  // RDB$DB_KEY, 8 bytes
        BindText(update.Params().sqlvar[0], value.data(), value.size(), &notNull);
        // The key parameter points straight into the select's output buffer, so every Fetch puts
        // the next key where update.Execute reads it, and nothing has to be bound again inside the
        // loop.
        BindText(update.Params().sqlvar[1], key.sqldata, static_cast<size_t>(key.sqllen), &notNull);
        Stopwatch clock;
        select.Execute();
        // The count is tested first, so no row is fetched beyond the last one updated.
        while (pass.Rows < count && select.Fetch()) {
            update.Execute();
            ++pass.Rows;
        }
        pass.Seconds = clock.Seconds();
    }
    connection.Commit();
    return pass;
}

}  // namespace bench
