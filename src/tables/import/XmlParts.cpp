/*
 * Runs expat over an XML part held in memory and passes its events to an XmlHandler. ParseXml
 * registers three C callbacks with the handler as user data; they strip the namespace from element
 * names and call Start, End and Text. Attribute names reach the handler unstripped, so handlers
 * look them up through Attribute.
 */
#include "tables/import/XmlParts.h"

#include <expat.h>

#include <memory>

namespace TableTool {
namespace {

// Expat hands out "namespace|local" names when it is told the separator.
constexpr char Separator = '|';

// The last separator is the right one to cut at, since a local name cannot contain '|'. The view
// points into expat's memory and holds only during the callback.
std::string_view LocalName(const char* name) {
    const std::string_view full(name);
    const std::size_t bar = full.rfind(Separator);
    return bar == std::string_view::npos ? full : full.substr(bar + 1);
}

void OnStart(void* user, const XML_Char* name, const XML_Char** attributes) {
    static_cast<XmlHandler*>(user)->Start(LocalName(name), attributes);
}
void OnEnd(void* user, const XML_Char* name) { static_cast<XmlHandler*>(user)->End(LocalName(name)); }
// The text is not null-terminated and may be only a piece of an element's text, so handlers have
// to append.
void OnText(void* user, const XML_Char* text, int length) {
    static_cast<XmlHandler*>(user)->Text(std::string_view(text, static_cast<std::size_t>(length)));
}

}  // namespace

Engine::Outcome<bool> ParseXml(std::string_view xml, XmlHandler& handler) {
    const std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreateNS(nullptr, Separator), XML_ParserFree);
    if (!parser) return Engine::Outcome<bool>::Fail("out of memory for the XML reader");
    XML_SetUserData(parser.get(), &handler);
    XML_SetElementHandler(parser.get(), OnStart, OnEnd);
    XML_SetCharacterDataHandler(parser.get(), OnText);
    // Parts are held whole in memory; expat takes an int length, so feed them in slices.
    constexpr std::size_t Slice = 1 << 20;
    std::size_t at = 0;
    // The body runs at least once, so an empty part still gets a final call and expat reports the
    // missing root element. A part of 2,500,000 bytes goes in as 1,048,576, 1,048,576 and 402,848
    // bytes, with `last` true for the third only.
    do {
        const std::size_t length = std::min(Slice, xml.size() - at);
        const bool last = at + length == xml.size();
        if (XML_Parse(parser.get(), xml.data() + at, static_cast<int>(length), last ? XML_TRUE : XML_FALSE) != XML_STATUS_OK) {
            return Engine::Outcome<bool>::Fail(std::string("XML error at line ") +
                                               std::to_string(XML_GetCurrentLineNumber(parser.get())) + ": " +
                                               XML_ErrorString(XML_GetErrorCode(parser.get())));
        }
        at += length;
    } while (at < xml.size());
    return Engine::Outcome<bool>::Ok(true);
}

std::string_view Attribute(const char** attributes, std::string_view localName) {
    // The list goes in steps of two, name then value, up to the null name.
    for (const char** a = attributes; a && a[0]; a += 2) {
        if (LocalName(a[0]) == localName) return a[1];
    }
    return {};
}

}  // namespace TableTool
