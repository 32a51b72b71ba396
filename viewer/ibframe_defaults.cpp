// Default values of a new record: the simple defaults the database declares
// for the table's columns (or their domains) are written into the new record.
#include "platform/ibx/IBSQL.h"
#include "utils/AuxStr.h"
#include "viewer/ibframe.h"

namespace {

// Column name, the column's own default and its domain's, by column position.
const char* const DefaultsStatement =
    "SELECT RF.RDB$FIELD_NAME, RF.RDB$DEFAULT_SOURCE, F.RDB$DEFAULT_SOURCE "
    "FROM RDB$RELATION_FIELDS RF "
    "LEFT JOIN RDB$FIELDS F ON RF.RDB$FIELD_SOURCE = F.RDB$FIELD_NAME "
    "WHERE RF.RDB$RELATION_NAME = ? "
    "ORDER BY RF.RDB$FIELD_POSITION";

const std::string DefaultPrefix = "DEFAULT ";

// Writes a default clause ("DEFAULT <value>") into the field when it is a
// quoted constant, 'NOW', or a number beginning with a digit; keywords and
// expressions are left to the server.
void WriteDefault(db::TField* field, const std::string& clause) {
    if (clause.compare(0, DefaultPrefix.size(), DefaultPrefix) != 0) return;
    const std::string value = clause.substr(DefaultPrefix.size());
    if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'') {
        const std::string inner = value.substr(1, value.size() - 2);
        if (inner == "NOW")
            field->SetAsDateTime(rtl::Now());
        else
            field->SetAsString(inner);
    } else if (!value.empty() && value.front() >= '0' && value.front() <= '9') {
        field->SetAsString(value);
    }
}

}  // namespace

void TFrame1::TableNewRecord(db::TDataSet* DataSet) {
    ibx::TIBSQL query(nullptr);
    query.SetDatabase(Table->Database());
    query.SetTransaction(Table->Transaction());
    query.SetSQL(DefaultsStatement);
    query.SetParamAsString(0, UpCaseStr(Table->TableName()));
    query.ExecQuery();
    for (; !query.Eof(); query.Next()) {
        db::TField* field = DataSet->FindField(TrimStr(query.FieldAsString(0)));
        if (!field) continue;
        std::string clause = TrimStr(query.FieldAsString(1));
        if (clause.empty()) clause = TrimStr(query.FieldAsString(2));
        WriteDefault(field, clause);
    }
}
