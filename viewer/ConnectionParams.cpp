/*
 * Splits the text into items and stores their name=value pairs in Params.
 */
#include "viewer/ConnectionParams.h"

#include "platform/db/FieldNameList.h"

void ApplyConnectionParams(const std::string& Text, rtl::TStringList& Params) {
    int position = 1;
    while (position < static_cast<int>(Text.size())) {
        const std::string item = db::ExtractFieldName(Text, position);
        // The first "=" divides: "a=b=c" sets a to "b=c".
        const auto equals = item.find('=');
        if (equals == std::string::npos) continue;
        Params.SetValues(item.substr(0, equals), item.substr(equals + 1));
    }
}
