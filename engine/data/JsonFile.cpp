#include "engine/data/JsonFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace engine {

using nlohmann::json;

namespace {

// The reader library's number-overflow code (out_of_range.406).
constexpr int kNumberOverflowId = 406;

// "line 3, column 7" of the byte at offset `position` (line and column count from 1).
std::string LineAndColumn(std::string_view text, std::size_t position) {
    position = std::min(position, text.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < position; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    const std::size_t column = position - lineStart + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Drops the library's "[json.exception.parse_error.101] " tag.
std::string WithoutTag(const char* what) {
    std::string text = what;
    if (!text.empty() && text.front() == '[') {
        if (const std::size_t close = text.find("] "); close != std::string::npos) text.erase(0, close + 2);
    }
    return text;
}

// Builds the tree from the reader's events, refusing nesting beyond JsonFile::kMaxDepth before it
// is allocated. The reader itself keeps its nesting on the heap, so deep text cannot exhaust the
// stack while it is read; this bound keeps every later recursive walk (printing, copying, the
// scene reader) shallow as well.
class TreeBuilder {
public:
    TreeBuilder(std::string_view text, json& root) : m_text(text), m_root(root) {}

    bool null() { return Put(json(nullptr)) != nullptr; }
    bool boolean(bool value) { return Put(json(value)) != nullptr; }
    bool number_integer(json::number_integer_t value) { return Put(json(value)) != nullptr; }
    bool number_unsigned(json::number_unsigned_t value) { return Put(json(value)) != nullptr; }
    bool number_float(json::number_float_t value, const json::string_t&) {
        return Put(json(value)) != nullptr;
    }
    bool string(json::string_t& value) { return Put(json(std::move(value))) != nullptr; }
    bool binary(json::binary_t& value) { return Put(json::binary(std::move(value))) != nullptr; }

    bool start_object(std::size_t) { return Open(json::object()); }
    bool key(json::string_t& name) {
        m_member = &(*m_stack.back())[name];
        return true;
    }
    bool end_object() {
        m_stack.pop_back();
        return true;
    }
    bool start_array(std::size_t) { return Open(json::array()); }
    bool end_array() {
        m_stack.pop_back();
        return true;
    }

    bool parse_error(std::size_t position, const std::string& lastToken, const json::exception& error) {
        if (error.id == kNumberOverflowId) {
            const std::size_t start = position >= lastToken.size() ? position - lastToken.size() : 0;
            m_error = "number too large at " + LineAndColumn(m_text, start) + ": '" +
                      JsonFile::Excerpt(std::string_view(lastToken)) + "'";
            return false;
        }
        std::string message = WithoutTag(error.what());
        // The library quotes the whole last token, which may be a long string.
        if (lastToken.size() > JsonFile::kExcerptLength) {
            if (const std::size_t at = message.find(lastToken); at != std::string::npos)
                message.replace(at, lastToken.size(), JsonFile::Excerpt(std::string_view(lastToken)));
        }
        m_error = std::move(message);
        return false;
    }

    const std::string& Error() const { return m_error; }

private:
    json* Put(json&& value) {
        if (m_stack.empty()) {
            m_root = std::move(value);
            return &m_root;
        }
        json& parent = *m_stack.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        *m_member = std::move(value);
        return m_member;
    }

    bool Open(json&& container) {
        if (static_cast<int>(m_stack.size()) >= JsonFile::kMaxDepth) {
            m_error =
                "arrays and objects nest deeper than " + std::to_string(JsonFile::kMaxDepth) + " levels";
            return false;
        }
        m_stack.push_back(Put(std::move(container)));
        return true;
    }

    std::string_view m_text;
    json& m_root;
    std::vector<json*> m_stack;
    json* m_member = nullptr;
    std::string m_error;
};

}  // namespace

bool JsonFile::Parse(std::string_view text, json& out, std::string& error) {
    return Parse(text, out, error, {});
}

bool JsonFile::Parse(std::string_view text, json& out, std::string& error, const Options& options) {
    json root;
    TreeBuilder builder(text, root);
    bool ok = false;
    try {
        ok = json::sax_parse(text.begin(), text.end(), &builder, json::input_format_t::json, true,
                             options.allowComments);
    } catch (const json::exception& e) {
        // The reader reports through parse_error; this is only a guard against a library change.
        error = WithoutTag(e.what());
        out = nullptr;
        return false;
    }
    if (!ok) {
        error = builder.Error().empty() ? std::string("unreadable JSON") : builder.Error();
        out = nullptr;
        return false;
    }
    out = std::move(root);
    error.clear();
    return true;
}

std::string JsonFile::Excerpt(const json& value) {
    // Nesting is bounded by Parse, so printing recursion stays shallow; a large value is still
    // printed whole before it is cut, which costs time proportional to its size only.
    return Excerpt(std::string_view(value.dump(-1, ' ', false, json::error_handler_t::replace)));
}

std::string JsonFile::Excerpt(std::string_view text) {
    std::size_t cut = text.size();
    if (cut > kExcerptLength) {
        cut = kExcerptLength;
        // Never split a UTF-8 sequence.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    }
    std::string out(text.substr(0, cut));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    if (cut < text.size()) out += "...";
    return out;
}

}  // namespace engine
