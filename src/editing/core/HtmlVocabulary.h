#pragma once
#include <string_view>
#include <vector>

// The elements, attributes and fixed attribute values that the writing help
// offers: the HTML elements of today and the older ones this program's own
// commands write (font, center, marquee, blink, applet, frameset...). Names
// are in lower case; the caller puts them in the tag case.

struct THtmlElement {
    std::string_view name;
    // Never closed: no end tag (br, img, hr, meta, link, input...).
    bool isVoid;
    // The attributes of this element beyond the global ones, blank-separated.
    std::string_view attributes;
};

// Every element, sorted by name.
const std::vector<THtmlElement>& HtmlElements();
// The element named `name` (any case); nullptr when it is not in the table.
const THtmlElement* FindHtmlElement(std::string_view name);
// Whether `name` (any case) is a void element.
bool IsVoidElement(std::string_view name);
// Whether `name` (any case) holds raw text (script, style): no tags inside,
// only its own end tag ends it.
bool IsRawTextElement(std::string_view name);

// The attributes `element` takes, its own and the global ones, sorted and
// without repeats. An element not in the table gets the global ones.
std::vector<std::string_view> AttributesOf(std::string_view element);

// The fixed values of `attribute` on `element` (align, type, method,
// target, dir...), sorted; empty when its values are free text.
std::vector<std::string_view> ValuesOf(std::string_view element, std::string_view attribute);
