// A small, forgiving tokenizer for the markup of rich text (chat lines, toasts, alerts,
// labels). It walks the markup once and reports start tags with their attributes, end tags,
// text and comments through the callbacks that a subclass overrides. It builds no tree, checks
// no nesting and knows no tag but "script"; malformed markup is reported, never refused.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CBaseHtmlParser {
  public:
    // A view into the markup, valid during the callback that receives it. The markup goes on
    // past its end, which subclasses may read through `markup()`.
    using SZ_STRING = std::string_view;
    struct Attribute {
        SZ_STRING name;
        SZ_STRING value;
    };
    using Attributes = std::vector<Attribute>;

    CBaseHtmlParser() = default;
    CBaseHtmlParser(const CBaseHtmlParser&) = delete;
    CBaseHtmlParser& operator=(const CBaseHtmlParser&) = delete;
    virtual ~CBaseHtmlParser() = default;

    virtual void Initialize() {}
    virtual void Destroy() {}
    // Reports the markup's tokens in document order. The base address is not used (callers
    // pass an empty text); a null markup is empty. Always true.
    virtual bool Parse(const char* base, const char* markup);
    virtual bool Parse(SZ_STRING base, SZ_STRING markup);

    virtual void OnStartTag(SZ_STRING /*name*/, const Attributes& /*attributes*/) {}
    virtual void OnEndTag(SZ_STRING /*name*/) {}
    virtual void OnData(SZ_STRING /*text*/) {}
    virtual void OnComment(SZ_STRING /*text*/) {}

    // Makes text safe to embed in markup: "&", ">", "<" and the blank become "&amp;", "&gt;",
    // "&lt;" and "&nbsp;".
    static void AbsoluteURL2Relativity(std::string& text);
    // Decodes those four entities in one pass, so "&amp;lt;" reads "&lt;" and escaped markup
    // stays text; other entities stay as they are.
    static void Relativity2AbsoluteURL(std::string& text);

  protected:
    // The whole markup of the parse under way (empty outside one).
    SZ_STRING markup() const { return markup_; }

  private:
    std::size_t readText(std::size_t at);
    bool opensComment(std::size_t at) const;
    std::size_t readComment(std::size_t at);
    std::size_t readTag(std::size_t at);
    std::size_t readScript(SZ_STRING name, std::size_t bodyStart);
    std::size_t after(char c, std::size_t from) const;

    SZ_STRING markup_;
};
