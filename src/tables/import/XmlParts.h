// Streaming reads of the XML parts of a workbook: element names and attributes by their local name,
// whatever namespace prefix the writing program chose.
#pragma once

#include <string>
#include <string_view>

#include "platform/text/Outcome.h"

namespace TableTool {

class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    // `attributes` is expat's list: name, value, name, value, ..., null.
    virtual void Start(std::string_view element, const char** attributes) = 0;
    virtual void End(std::string_view element) = 0;
    virtual void Text(std::string_view text) = 0;
};

// Feeds the handler; fails with expat's reason and the line.
Engine::Outcome<bool> ParseXml(std::string_view xml, XmlHandler& handler);

// The value of the attribute with this local name, or "" when there is none.
std::string_view Attribute(const char** attributes, std::string_view localName);

}  // namespace TableTool
