/*
 * Writes the SQL script that creates and fills a benchmark table, with values computed from the
 * key so that a row's NAME can be told without reading it.
 */
#include "bench/BigTable.h"

#include <cstdio>

namespace bench {

std::string BigTableScript(const std::string& table, int rows) {
    return R"(
CREATE TABLE )" + table + R"( (
  ID INTEGER NOT NULL PRIMARY KEY,
  NAME VARCHAR(40),
  CITY VARCHAR(60),
  AMOUNT NUMERIC(12, 2),
  STAMP TIMESTAMP,
  NOTE BLOB SUB_TYPE TEXT
);
SET TERM ^;
EXECUTE BLOCK AS
  DECLARE I INTEGER = 1;
BEGIN
  WHILE (I <= )" + std::to_string(rows) + R"() DO
  BEGIN
    INSERT INTO )" + table + R"( VALUES (:I, 'Name ' || LPAD(:I, 8, '0'),
      'City of ' || MOD(:I * 7919, 9973) || ' by the long river',
      (MOD(:I, 2000) - 1000) * 1.37,
      DATEADD(:I * 61 SECOND TO TIMESTAMP '2020-01-01 00:00:01'),
      IIF(MOD(:I, 100) = 0, 'Note on row ' || :I, NULL));
    I = I + 1;
  END
END^
SET TERM ;^
)";
}

// Must give the same text as the script's LPAD expression: for 42 both make "Name 00000042". The
// quick search looks for it and checks its result by it.
std::string NameOfRow(int id) {
    char text[32];
    std::snprintf(text, sizeof text, "Name %08d", id);
    return text;
}

}  // namespace bench
