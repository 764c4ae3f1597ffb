/*
 * Reads the text of a resource script by recursive descent and builds a ResourceScript from it.
 * Characters go through the lexer and the preprocessor, so the parser sees tokens with macros
 * already replaced, and it decides each step from one token of lookahead. The parse loop reads a
 * resource's name and type and hands over to a method for that type, which adds its finished
 * result to script_. Blocks share openBlock and closesBlock, and numbers share the expression
 * evaluator. The first error leaves through fail, so a caller gets a complete script or none.
 */
#include "platform/resources/resource_script_parser.h"

#include <map>
#include <optional>

#include "platform/resources/private/control_statements.h"
#include "platform/resources/private/rc_expression.h"
#include "platform/resources/private/rc_lexer.h"
#include "platform/resources/private/rc_preprocessor.h"
#include "platform/resources/private/rc_symbols.h"
#include "platform/resources/style_constants.h"

namespace {

// A dialog without a STYLE statement gets this; CAPTION adds WS_CAPTION and
// FONT adds DS_SETFONT to whatever style the dialog has.
constexpr DWORD kDefaultDialogStyle = WS_POPUP | WS_BORDER | WS_SYSMENU;
// Real menus nest two or three levels; a broken script cannot recurse deeper.
constexpr int kMenuNestingMax = 16;

bool isMemoryFlag(const Token& token)
{
    static constexpr std::string_view kFlags[] = {"PRELOAD", "LOADONCALL", "FIXED",  "MOVEABLE", "DISCARDABLE",
                                                  "PURE",    "IMPURE",     "SHARED", "NONSHARED"};
    for (std::string_view flag : kFlags)
        if (token.isKeyword(flag))
            return true;
    return false;
}

// An empty result means the token is no option; parseMenuOptions ends its list on that.
std::optional<UINT> menuOption(const Token& token)
{
    if (token.isKeyword("GRAYED"))
        return MF_GRAYED;
    if (token.isKeyword("INACTIVE"))
        return MF_DISABLED;
    if (token.isKeyword("CHECKED"))
        return MF_CHECKED;
    if (token.isKeyword("MENUBARBREAK"))
        return MF_MENUBARBREAK;
    if (token.isKeyword("MENUBREAK"))
        return MF_MENUBREAK;
    if (token.isKeyword("HELP"))
        return MF_HELP;
    return std::nullopt;
}

// The two spellings are interchangeable and are not paired: a block opened with BEGIN may be
// closed with "}".
bool opensBlock(const Token& token) { return token.isKeyword("BEGIN") || token.isPunct("{"); }
bool closesBlockToken(const Token& token) { return token.isKeyword("END") || token.isPunct("}"); }

// Keeps the low 16 bits, so 7 and 65543 both give "#7".
std::string ordinalName(uint32_t value) { return "#" + std::to_string(value & 0xFFFF); }

class ScriptParser {
public:
    ScriptParser(std::string_view text, std::string_view fileName, const ResourceIncludes& includes)
        : lexer_(text, fileName), tokens_(lexer_, &includes)
    {
        script_.fileName = fileName;
    }

    ResourceScript parse();

private:
    [[noreturn]] void fail(int line, std::string_view detail) const { lexer_.fail(line, detail); }
    [[noreturn]] void failExpected(std::string_view expected, const Token& found) const
    {
        fail(found.line, "expected " + std::string(expected) + " but found " + describeToken(found));
    }

    // Each call builds a fresh evaluator over the shared tokens_, so an expression continues
    // exactly where the parser stands. A name without a known value is an error here.
    uint32_t value() { return ExpressionEvaluator(tokens_, lexer_.fileName(), UnknownNames::AreErrors).parseValue(); }
    StyleValue style() { return ExpressionEvaluator(tokens_, lexer_.fileName(), UnknownNames::AreErrors).parseStyle(); }
    uint16_t word(std::string_view what);
    int16_t coordinate();
    void comma(std::string_view after);
    bool optionalComma();
    std::string string(std::string_view what);
    DialogRect rect(std::string_view what);
    void skipMemoryFlags();
    int openBlock(std::string_view what);
    bool closesBlock(std::string_view what, int openLine);
    ResourceId resourceName(std::string_view what);

    void parseStringTable();
    void parseDialog(const ResourceId& id, int line);
    void parseDialogOption(DialogTemplate& dialog, std::optional<StyleValue>& dialogStyle);
    void parseControl(DialogTemplate& dialog);
    std::string controlText(const ControlStatement& statement);
    std::string controlClass();
    void parseMenu(const ResourceId& id, int line);
    std::vector<MenuItem> parseMenuItems(const std::string& what, int openLine, int depth);
    UINT parseMenuOptions();
    void parseFileResource(FileResourceType type, const ResourceId& id, int line);

    // Must stay declared before tokens_, which keeps a reference to it and is constructed from it.
    Lexer lexer_;
    Preprocessor tokens_;
    ResourceScript script_;
    // Line of the first definition of each string id, for the duplicate message. It belongs to the
    // parser and not to one table, so a repeat in a later STRINGTABLE is found too.
    std::map<uint16_t, int> stringLines_;
};

ResourceScript ScriptParser::parse()
{
    while (tokens_.peek().kind != TokenKind::End) {
        // A reference from peek() is used only until the next call of next(), which may replace
        // the token behind it. Tokens needed longer are taken by value, like type below.
        const Token& first = tokens_.peek();
        // A string table has no name in front of it, so it must be recognized before resourceName,
        // which would take the keyword as a name.
        if (first.isKeyword("STRINGTABLE")) {
            tokens_.next();
            parseStringTable();
            continue;
        }
        // BEGIN and END are ordinary names to resourceName, so a stray one has to be stopped here
        // to get a fitting message.
        if (closesBlockToken(first) || opensBlock(first))
            fail(first.line, "unexpected " + describeToken(first));
        ResourceId id = resourceName("a resource name");
        Token type = tokens_.next();
        if (type.isKeyword("DIALOG"))
            parseDialog(id, type.line);
        else if (type.isKeyword("MENU"))
            parseMenu(id, type.line);
        else if (type.isKeyword("BITMAP"))
            parseFileResource(FileResourceType::Bitmap, id, type.line);
        else if (type.isKeyword("ICON"))
            parseFileResource(FileResourceType::Icon, id, type.line);
        else if (type.isKeyword("CURSOR"))
            parseFileResource(FileResourceType::Cursor, id, type.line);
        else if (type.kind == TokenKind::Name)
            fail(type.line, "unknown resource type " + describeToken(type));
        else
            failExpected("a resource type after " + id.toString(), type);
    }
    // Moving leaves script_ emptied, so a parser object serves for one parse.
    return std::move(script_);
}

// Ids are 16-bit; -1 (a static's usual id) and other small negatives wrap
// as the resource compiler wraps them.
uint16_t ScriptParser::word(std::string_view what)
{
    // The line is noted first because value() consumes the expression, which can be followed by a
    // token on a later line.
    int line = tokens_.peek().line;
    // The evaluator returns unsigned values; the cast makes the sign visible again. A written -2
    // arrives as 0xFFFFFFFE, becomes -2, passes the range test and is returned as 65534, while
    // 70000 fails.
    auto v = static_cast<int32_t>(value());
    if (v < -32768 || v > 65535)
        fail(line, std::string(what) + " out of range: " + std::to_string(v));
    return static_cast<uint16_t>(v);
}

int16_t ScriptParser::coordinate()
{
    int line = tokens_.peek().line;
    auto v = static_cast<int32_t>(value());
    // Narrower than word(): 40000 is a valid id, but as a 16-bit coordinate it would turn into
    // -25536, so it is refused.
    if (v < -32768 || v > 32767)
        fail(line, "coordinate out of range: " + std::to_string(v));
    return static_cast<int16_t>(v);
}

void ScriptParser::comma(std::string_view after)
{
    Token token = tokens_.next();
    if (!token.isPunct(","))
        failExpected("a comma after " + std::string(after), token);
}

// Consumes a comma only if one is next. The result tells the caller whether another field must
// follow; where the comma is mere decoration it is ignored.
bool ScriptParser::optionalComma()
{
    if (!tokens_.peek().isPunct(","))
        return false;
    tokens_.next();
    return true;
}

std::string ScriptParser::string(std::string_view what)
{
    Token token = tokens_.next();
    if (token.kind != TokenKind::String)
        failExpected(what, token);
    return std::move(token.text);
}

DialogRect ScriptParser::rect(std::string_view what)
{
    DialogRect r;
    r.x = coordinate();
    comma(std::string(what) + " x");
    r.y = coordinate();
    comma(std::string(what) + " y");
    r.cx = coordinate();
    comma(std::string(what) + " width");
    // No comma is taken after the height, so that the caller can test for optional fields with
    // optionalComma().
    r.cy = coordinate();
    return r;
}

// The flags are accepted for the sake of existing scripts' syntax and leave no trace in the
// result.
void ScriptParser::skipMemoryFlags()
{
    while (isMemoryFlag(tokens_.peek()))
        tokens_.next();
}

int ScriptParser::openBlock(std::string_view what)
{
    Token token = tokens_.next();
    if (!opensBlock(token))
        failExpected("BEGIN of " + std::string(what), token);
    return token.line;
}

// Used as the loop condition of every block: it consumes the closing token when it returns true
// and leaves the token for the loop body when it returns false. Failing at the end of input is
// what keeps those loops from running on, and the message gives the opening line because the end
// of the file says little about which block is open.
bool ScriptParser::closesBlock(std::string_view what, int openLine)
{
    const Token& token = tokens_.peek();
    if (token.kind == TokenKind::End)
        fail(token.line, "missing END of " + std::string(what) + " (BEGIN at line " + std::to_string(openLine) + ")");
    if (!closesBlockToken(token))
        return false;
    tokens_.next();
    return true;
}

// A resource is named by a number (or an expression giving one) or by a
// name, quoted or not. A bare name that is a predefined constant means its
// value, as it would after including the header that defines it.
ResourceId ScriptParser::resourceName(std::string_view what)
{
    const Token& token = tokens_.peek();
    // ABOUTBOX is returned as a name, while IDOK is a predefined symbol and falls through to
    // word(), which evaluates it to 1. Names from #define never get here as names, since the
    // preprocessor has replaced them.
    if (token.kind == TokenKind::String || (token.kind == TokenKind::Name && !findPredefinedSymbol(token.text))) {
        Token name = tokens_.next();
        if (name.text.empty())
            fail(name.line, "empty resource name");
        return ResourceId(std::string_view(name.text));
    }
    // Tested before word() so that the message says what was expected here, not that an expression
    // is missing.
    if (token.kind == TokenKind::End)
        failExpected(what, token);
    return ResourceId(word("resource id"));
}

void ScriptParser::parseStringTable()
{
    skipMemoryFlags();
    int open = openBlock("STRINGTABLE");
    while (!closesBlock("STRINGTABLE", open)) {
        int line = tokens_.peek().line;
        uint16_t id = word("string id");
        optionalComma();
        std::string text = string("the text of string " + std::to_string(id));
        // emplace does not overwrite, so for a repeated id the iterator leads to the first
        // definition's line. Ids are compared after wrapping: -1 and 65535 are duplicates.
        auto [it, added] = stringLines_.emplace(id, line);
        if (!added)
            fail(line,
                 "duplicate string id " + std::to_string(id) + " (first at line " + std::to_string(it->second) + ")");
        script_.strings.entries.emplace(id, std::move(text));
    }
}

void ScriptParser::parseDialog(const ResourceId& id, int line)
{
    std::string what = "DIALOG " + id.toString();
    if (script_.findDialog(id))
        fail(line, "duplicate " + what);
    skipMemoryFlags();
    DialogTemplate dialog;
    dialog.id = id;
    dialog.rect = rect(what);

    std::optional<StyleValue> dialogStyle;
    bool hasCaption = false;
    // Statements may come in any order before the block. The end of input needs its own test, as
    // it never opens a block.
    while (!opensBlock(tokens_.peek())) {
        if (tokens_.peek().kind == TokenKind::End)
            failExpected("BEGIN of " + what, tokens_.peek());
        // Noted from the keyword and not from the text, because CAPTION "" also adds WS_CAPTION.
        // It has to happen before parseDialogOption consumes the keyword.
        hasCaption = hasCaption || tokens_.peek().isKeyword("CAPTION");
        parseDialogOption(dialog, dialogStyle);
    }
    // Computed after all statements, so STYLE may stand before or after CAPTION and FONT. A
    // written style replaces the default entirely: STYLE WS_POPUP with a CAPTION gives WS_POPUP |
    // WS_CAPTION, without WS_SYSMENU. If STYLE is repeated, the last one counts.
    dialog.style = dialogStyle ? dialogStyle->applyTo(0) : kDefaultDialogStyle;
    if (hasCaption)
        dialog.style |= WS_CAPTION;
    if (dialog.font)
        dialog.style |= DS_SETFONT;

    int open = openBlock(what);
    while (!closesBlock(what, open))
        parseControl(dialog);
    script_.dialogs.push_back(std::move(dialog));
}

void ScriptParser::parseDialogOption(DialogTemplate& dialog, std::optional<StyleValue>& dialogStyle)
{
    Token option = tokens_.next();
    if (option.isKeyword("STYLE")) {
        dialogStyle = style();
    } else if (option.isKeyword("EXSTYLE")) {
        dialog.exStyle = value();
    } else if (option.isKeyword("CAPTION")) {
        dialog.caption = string("the text of CAPTION");
    } else if (option.isKeyword("CLASS")) {
        // A class is a quoted name or a plain number, kept as "#n"; an unquoted name is refused.
        Token name = tokens_.next();
        if (name.kind == TokenKind::String && !name.text.empty())
            dialog.className = std::move(name.text);
        else if (name.kind == TokenKind::Number)
            dialog.className = ordinalName(name.value);
        else
            failExpected("the class name of CLASS", name);
    } else if (option.isKeyword("MENU")) {
        // The menu is not looked up, so its definition may follow later in the script.
        dialog.menu = resourceName("the menu of MENU");
    } else if (option.isKeyword("FONT")) {
        DialogFont font;
        font.pointSize = word("font size");
        comma("the font size");
        font.face = string("the face name of FONT");
        dialog.font = std::move(font);
    } else if (option.kind == TokenKind::Name) {
        fail(option.line, "unknown dialog statement " + describeToken(option));
    } else {
        failExpected("a dialog statement or BEGIN", option);
    }
}

void ScriptParser::parseControl(DialogTemplate& dialog)
{
    Token keyword = tokens_.next();
    if (keyword.kind != TokenKind::Name)
        failExpected("a control statement", keyword);
    const ControlStatement* statement = findControlStatement(keyword.text);
    if (statement == nullptr)
        fail(keyword.line, "unknown control statement " + describeToken(keyword));
    std::string name(statement->keyword);

    DialogControl control;
    control.line = keyword.line;
    control.className = statement->className;
    StyleValue written;
    // Splits by the order of fields. Text and icon statements begin with a text and then share the
    // code below the switch with those that have none. CONTROL puts class and style before the
    // rectangle, so it is read completely in its own case and returns.
    switch (statement->form) {
    case ControlForm::Text:
    case ControlForm::Icon:
        control.text = controlText(*statement);
        comma("the text of " + name);
        break;
    case ControlForm::NoText: break;
    case ControlForm::Generic:
        control.text = controlText(*statement);
        comma("the text of CONTROL");
        control.id = word("control id");
        comma("the id of CONTROL");
        control.className = controlClass();
        comma("the class of CONTROL");
        written = style();
        comma("the style of CONTROL");
        control.rect = rect(name);
        if (optionalComma())
            control.exStyle = value();
        // CONTROL gets only the base style common to controls; the default styles of a keyword
        // statement such as those used below do not apply to it.
        control.style = written.applyTo(kControlBaseStyle);
        dialog.controls.push_back(std::move(control));
        return;
    }

    control.id = word("control id");
    comma("the id of " + name);
    // An icon may leave out its size, and cx and cy then stay 0. A comma after y commits the
    // script to both width and height, so a style can be written only after a size.
    if (statement->form == ControlForm::Icon) {
        control.rect.x = coordinate();
        comma(name + " x");
        control.rect.y = coordinate();
        if (optionalComma()) {
            control.rect.cx = coordinate();
            comma(name + " width");
            control.rect.cy = coordinate();
        }
    } else {
        control.rect = rect(name);
    }
    if (optionalComma()) {
        written = style();
        if (optionalComma())
            control.exStyle = value();
    }
    // The defaults are gathered first and the written style is applied to them afterwards. For a
    // combo box, a default kind of 1 combined with a written 2 would give 3, a different kind,
    // hence the clearing below.
    uint32_t base = kControlBaseStyle | statement->defaultStyle;
    // A combo box's kind (simple, drop-down, drop-down list) is one two-bit
    // field: a written kind replaces the default one instead of adding to it.
    if (statement->className == "COMBOBOX" && (written.set & 0x3))
        base &= ~static_cast<uint32_t>(0x3);
    control.style = written.applyTo(base);
    dialog.controls.push_back(std::move(control));
}

std::string ScriptParser::controlText(const ControlStatement& statement)
{
    Token text = tokens_.next();
    if (text.kind == TokenKind::String)
        return std::move(text.text);
    // A number stands for an ordinal: ICON 7 gives "#7". Statements of the plain text form insist
    // on a quoted string.
    if (statement.form != ControlForm::Text && text.kind == TokenKind::Number)
        return ordinalName(text.value);
    // Only ICON takes an unquoted name, which names an icon resource.
    if (statement.form == ControlForm::Icon && text.kind == TokenKind::Name)
        return std::move(text.text);
    failExpected("the text of " + std::string(statement.keyword), text);
}

std::string ScriptParser::controlClass()
{
    Token name = tokens_.next();
    if (name.kind == TokenKind::String && !name.text.empty()) {
        // A predefined class gets its fixed spelling whether quoted or not, so later code can
        // compare className directly. A quoted name that is not predefined is a custom class and
        // keeps its spelling; an unquoted one is an error.
        std::string_view known = predefinedControlClass(name.text);
        return known.empty() ? std::move(name.text) : std::string(known);
    }
    if (name.kind == TokenKind::Name) {
        std::string_view known = predefinedControlClass(name.text);
        if (known.empty())
            fail(name.line, "unknown control class " + describeToken(name));
        return std::string(known);
    }
    failExpected("the class of CONTROL", name);
}

void ScriptParser::parseMenu(const ResourceId& id, int line)
{
    std::string what = "MENU " + id.toString();
    if (script_.findMenu(id))
        fail(line, "duplicate " + what);
    skipMemoryFlags();
    Menu menu;
    menu.id = id;
    int open = openBlock(what);
    menu.items = parseMenuItems(what, open, 0);
    script_.menus.push_back(std::move(menu));
}

// Reads items up to and including the closing token of the block the caller has opened. It calls
// itself for each popup, and depth counts the popups around the current list, 0 being the menu
// itself.
std::vector<MenuItem> ScriptParser::parseMenuItems(const std::string& what, int openLine, int depth)
{
    std::vector<MenuItem> items;
    while (!closesBlock(what, openLine)) {
        Token keyword = tokens_.next();
        MenuItem item;
        if (keyword.isKeyword("MENUITEM")) {
            // A separator has no text, id or options, so these keep their defaults.
            if (tokens_.peek().isKeyword("SEPARATOR")) {
                tokens_.next();
                item.kind = MenuItem::Kind::Separator;
            } else {
                item.text = string("the text of MENUITEM");
                comma("the text of MENUITEM");
                item.id = word("menu item id");
                item.options = parseMenuOptions();
            }
        } else if (keyword.isKeyword("POPUP")) {
            // Checked before the popup's block is read, which bounds the recursion. With a limit
            // of 16, fifteen popups can be nested; one inside the fifteenth has depth 15 and
            // fails.
            if (depth + 1 >= kMenuNestingMax)
                fail(keyword.line, "menu nested too deeply");
            item.kind = MenuItem::Kind::Popup;
            item.text = string("the text of POPUP");
            // BEGIN is no option, so it ends the list and is left for openBlock.
            item.options = parseMenuOptions();
            // The quoted text identifies the popup in a message about its missing BEGIN or END.
            std::string popup = "POPUP \"" + item.text + "\"";
            int open = openBlock(popup);
            item.items = parseMenuItems(popup, open, depth + 1);
        } else if (keyword.kind == TokenKind::Name) {
            fail(keyword.line, "unknown menu statement " + describeToken(keyword));
        } else {
            failExpected("MENUITEM or POPUP", keyword);
        }
        items.push_back(std::move(item));
    }
    return items;
}

// Options follow the item, each after a comma or a blank.
UINT ScriptParser::parseMenuOptions()
{
    UINT options = 0;
    for (;;) {
        bool afterComma = optionalComma();
        const Token& token = tokens_.peek();
        if (auto option = menuOption(token)) {
            options |= *option;
            tokens_.next();
            continue;
        }
        // A comma promises another option, so a trailing one is an error. Without it, the first
        // token that is no option ends the list unread: after GRAYED CHECKED, a following MENUITEM
        // returns MF_GRAYED | MF_CHECKED.
        if (afterComma)
            failExpected("a menu option", token);
        return options;
    }
}

void ScriptParser::parseFileResource(FileResourceType type, const ResourceId& id, int line)
{
    std::string what = std::string(fileResourceTypeName(type)) + " " + id.toString();
    // The type is part of the key, so a bitmap and an icon may both be number 100.
    if (script_.findFile(type, id))
        fail(line, "duplicate " + what);
    skipMemoryFlags();
    // The name is one token, quoted or not. It is only recorded; the file is not opened here.
    Token file = tokens_.next();
    if ((file.kind != TokenKind::String && file.kind != TokenKind::Name) || file.text.empty())
        failExpected("the file name of " + what, file);
    script_.files.push_back({type, id, std::move(file.text)});
}

}  // namespace

ResourceScript parseResourceScript(std::string_view text, std::string_view fileName, const ResourceIncludes& includes)
{
    // The parser is a temporary used for this one call, which suits parse() giving its result
    // away. Errors reach the caller as exceptions.
    return ScriptParser(text, fileName, includes).parse();
}
