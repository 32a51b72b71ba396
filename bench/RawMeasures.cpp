#include "bench/RawMeasures.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "bench/BigTable.h"
#include "bench/Stopwatch.h"
#include "platform/ibx/TableSql.h"

namespace bench {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

RawPass RawFirstRows(RawConnection& connection, const std::string& sql, int rows) {
    connection.StartTransaction();
    RawPass pass;
    Stopwatch clock;
    {
        RawStatement statement(connection, sql);
        statement.Execute();
        while (pass.Rows < rows && statement.Fetch()) ++pass.Rows;
        pass.Seconds = clock.Seconds();
    }
    connection.Commit();
    return pass;
}

RawPass RawWalk(RawConnection& connection, const std::string& sql) {
    connection.StartTransaction();
    RawPass pass;
    {
        RawStatement statement(connection, sql);
        Stopwatch clock;
        statement.Execute();
        while (statement.Fetch()) ++pass.Rows;
        pass.Seconds = clock.Seconds();
        pass.RowBytes = statement.RowBytes();
    }
    connection.Commit();
    return pass;
}

RawPass RawExport(RawConnection& connection, const std::string& sql, const std::string& fileName) {
    connection.StartTransaction();
    RawPass pass;
    {
        RawStatement statement(connection, sql);
        Stopwatch clock;
        std::unique_ptr<std::FILE, FileCloser> file(std::fopen(fileName.c_str(), "wb"));
        if (!file) throw std::runtime_error("cannot create " + fileName);
        const XSQLDA& columns = statement.Columns();
        std::string line;
        for (int i = 1; i < columns.sqld; ++i) {
            if (i > 1) line += ';';
            line.append(columns.sqlvar[i].sqlname, static_cast<size_t>(columns.sqlvar[i].sqlname_length));
        }
        line += "\r\n";
        std::fwrite(line.data(), 1, line.size(), file.get());
        statement.Execute();
        while (statement.Fetch()) {
            line.clear();
            for (int i = 1; i < columns.sqld; ++i) {
                if (i > 1) line += ';';
                AppendColumnText(line, columns.sqlvar[i], connection);
            }
            line += "\r\n";
            std::fwrite(line.data(), 1, line.size(), file.get());
            ++pass.Rows;
        }
        if (std::fclose(file.release()) != 0) throw std::runtime_error("cannot write " + fileName);
        pass.Seconds = clock.Seconds();
    }
    connection.Commit();
    return pass;
}

RawPass RawFill(RawConnection& connection, const std::string& column, int firstKey, int count,
                const std::string& text) {
    connection.StartTransaction();
    RawPass pass;
    Stopwatch clock;
    {
        RawStatement statement(connection, "UPDATE " + ibx::QuoteIdentifier(kTableName) + " SET " +
                                               ibx::QuoteIdentifier(column) + " = ? WHERE " +
                                               ibx::QuoteIdentifier(kKeyColumn) + " = ?");
        XSQLDA& params = statement.Params();
        std::string value = text;
        ISC_LONG key = 0;
        short notNull = 0;
        params.sqlvar[0].sqltype = SQL_TEXT + 1;
        params.sqlvar[0].sqllen = static_cast<short>(value.size());
        params.sqlvar[0].sqldata = value.data();
        params.sqlvar[0].sqlind = &notNull;
        params.sqlvar[1].sqltype = SQL_LONG + 1;
        params.sqlvar[1].sqlscale = 0;
        params.sqlvar[1].sqllen = sizeof key;
        params.sqlvar[1].sqldata = reinterpret_cast<char*>(&key);
        params.sqlvar[1].sqlind = &notNull;
        for (key = firstKey; key < firstKey + count; ++key) {
            statement.Execute();
            ++pass.Rows;
        }
    }
    connection.Commit();
    pass.Seconds = clock.Seconds();
    return pass;
}

}  // namespace bench
