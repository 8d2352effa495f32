/*
 * Walks the text once and builds a new string, so the & of a reference just written is not escaped
 * again. Text that is already escaped does change: &lt; becomes &amp;lt;.
 */
#include "recognisers/common/html_text.h"

namespace recognisers {

std::string escaped(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                result += "&amp;";
                break;
            case '<':
                result += "&lt;";
                break;
            case '>':
                result += "&gt;";
                break;
            case '"':
                result += "&quot;";
                break;
            case '\'':
                result += "&#39;";
                break;
            default:
                result += c;
        }
    }
    return result;
}

}  // namespace recognisers
