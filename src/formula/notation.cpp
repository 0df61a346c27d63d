/*
 * Parses a formula in one pass from left to right, by recursive descent with one character of
 * lookahead. row() collects nodes until a closer, node() picks the reader for the next character,
 * and braces and fences lead back into row(). The row read so far is handed down, because what
 * precedes a character decides its role and whether it may stand there. The first error throws and
 * abandons the parser, so nothing is restored on the way out.
 */
#include "formula/notation.h"

#include "graphics/failure.h"

namespace zuvi::formula {
namespace {

/// Far deeper than any real formula, and far short of the end of the stack.
constexpr int deepestNesting = 32;

bool isAmong(char16_t character, std::u16string_view characters)
{
    return characters.find(character) != std::u16string_view::npos;
}

bool isDigit(char16_t character)
{
    return character >= u'0' && character <= u'9';
}

bool endsWith(const Row& row, std::initializer_list<Role> roles)
{
    const auto* last = row.empty() ? nullptr : std::get_if<Symbol>(&row.back().value);
    return last && std::ranges::find(roles, last->role) != roles.end();
}

// Only symbols can fail this test in a row that isn't empty; a fence, fraction, radical or
// superscript at the end counts as a term.
bool endsWithTerm(const Row& row)
{
    using enum Role;
    return !row.empty() && !endsWith(row, {Sign, Operator, Relation, Union, Punctuation});
}

class Parser {
public:
    explicit Parser(QStringView notation) : notation_(notation) {}

    Row formula()
    {
        // Without closers row() stops only at the end, so a stray ) reaches roleOfNext() and is
        // refused there.
        Row result = row(u"");
        // A sentence may go on after the formula, as in "|x| =" and "|x| ≤ a,".
        if (!endsWith(result, {Role::Relation, Role::Punctuation}))
            needTerm(result);
        return result;
    }

private:
    /// Reads up to the end of the notation or one of the closers, which stays unread.
    Row row(std::u16string_view closers)
    {
        // The formula itself is the first level, which leaves 31 for what is nested in it.
        if (++depth_ > deepestNesting)
            fail("слишком глубокая вложенность");
        Row result;
        // A bar closes only after a term; elsewhere it opens another absolute value.
        const auto closes = [&](char16_t c) {
            return isAmong(c, closers) && (c != u'|' || endsWithTerm(result));
        };
        // Each node() takes at least one character or throws, so the loop ends.
        while (!atEnd() && !closes(peek()))
            result.push_back(node(result));
        --depth_;
        return result;
    }

    Node node(const Row& before)
    {
        switch (peek()) {
        case u'|': return {fenced(u"|")};
        case u'(':
        case u'[': return {fenced(u")]")};
        case u'{': return {fraction()};
        case u'√': return {radical()};
        case u'^': return {superscript(before)};
        default: return {symbol(before)};
        }
    }

    Fenced fenced(std::u16string_view closers)
    {
        const char16_t open = take();
        Row content = row(closers);
        needTerm(content);
        return {open, std::move(content), expect(closers)};
    }

    Row group()
    {
        expect(u"{");
        Row content = row(u"}");
        needTerm(content);
        expect(u"}");
        return content;
    }

    Fraction fraction()
    {
        Row numerator = group();
        expect(u"/");
        return {std::move(numerator), group()};
    }

    Radical radical()
    {
        take();
        return {group()};
    }

    Superscript superscript(const Row& before)
    {
        needTerm(before);
        if (std::holds_alternative<Superscript>(before.back().value))
            fail("второй показатель степени");
        take();
        Row digits;
        // peek() skips blanks, so x^2 3 has the exponent 23, while in x^2a the exponent ends
        // before the a.
        while (isDigit(peek()))
            digits.push_back({symbol(digits)});
        return {digits.empty() ? group() : digits};
    }

    Symbol symbol(const Row& before)
    {
        const Role role = roleOfNext(before);
        if (role == Role::Relation || role == Role::Union || role == Role::Punctuation)
            needTerm(before);
        // A sign may follow a relation, as in x=−2, but x+−2 is refused.
        if (role == Role::Sign && endsWith(before, {Role::Sign, Role::Operator}))
            fail("два знака подряд");
        return {take(), role};
    }

    Role roleOfNext(const Row& before)
    {
        const char16_t character = peek();
        if (isDigit(character))
            return Role::Digit;
        if (isAmong(character, u"xa"))
            return Role::Letter;
        // In −x−2 the first minus has no term before it and is a sign; the second is an operator.
        if (isAmong(character, u"+−"))
            return endsWithTerm(before) ? Role::Operator : Role::Sign;
        if (isAmong(character, u"=<>≤≥"))
            return Role::Relation;
        if (isAmong(character, u";,"))
            return Role::Punctuation;
        if (character == u'∪')
            return Role::Union;
        if (character == u'∞')
            return Role::Infinity;
        fail(QString("неожиданный символ «%1»").arg(QChar(character)));
    }

    void needTerm(const Row& row) const
    {
        if (!endsWithTerm(row))
            fail("пропущено выражение");
    }

    char16_t expect(std::u16string_view anyOf)
    {
        if (!isAmong(peek(), anyOf))
            fail(QString("ожидается «%1»").arg(QChar(anyOf.front())));
        return take();
    }

    // Moves past blanks, so that after this or peek() position_ is at a character to read or at
    // the end. take() checks neither and must follow a peek() that found something.
    bool atEnd()
    {
        while (position_ < notation_.size() && notation_[position_] == u' ')
            ++position_;
        return position_ == notation_.size();
    }

    char16_t peek() { return atEnd() ? u'\0' : notation_[position_].unicode(); }

    /// Takes the character that was just peeked at.
    char16_t take() { return notation_[position_++].unicode(); }

    [[noreturn]] void fail(const QString& reason) const
    {
        // One arg() call fills in all three, so that a %2 inside the notation isn't taken for a
        // placeholder.
        throw Failure(QString("Ошибка в формуле «%1», позиция %2: %3.")
                          .arg(notation_, QString::number(position_ + 1), reason));
    }

    QStringView notation_;
    qsizetype position_ = 0;
    int depth_ = 0;
};

} // namespace

Row parse(QStringView notation)
{
    return Parser(notation).formula();
}

} // namespace zuvi::formula
