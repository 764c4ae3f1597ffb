// A saved search: one entry of section SavedSearchList of QUIRA-VK.INI.
//
// The entry's key is the search's name, its value one kind letter, "|" and
// the fields separated by "|":
//   C|date|client|citation|flags|selective display[|application]
//   B|date|client|source|choice;first date;second date|view|request
//   X|date|client|source|choice;first date;second date|view|citation|terms
//   F|date|client|source|choice;first date;second date|view|request|terms|documents
// Each class reads and writes the fields after the letter and "|" (its own
// after those of its base). The value here is the plain one; the file holds
// it encoded (saved_value_codec.h).
//
// A field holding "|" (or ";" in a date) cannot be told from the separator
// when it is read back; the formats have no escape for it.
#pragma once

#include <string>
#include <string_view>

#include "core/saved_search/field_reader.h"
#include "core/saved_search/saved_kind.h"

namespace core::saved {

struct SavedSearchHeader {
    std::string name;
    std::string date;  // "Mar 05 1996", see saved_date.h
    std::string client;
};

class CSrchObj {
public:
    virtual ~CSrchObj() = default;

    virtual SavedKind kind() const = 0;

    const std::string& name() const { return header_.name; }
    const std::string& date() const { return header_.date; }
    const std::string& client() const { return header_.client; }
    void setName(std::string name) { header_.name = std::move(name); }

    // The plain value: the kind's letter, "|" and the fields.
    std::string value() const;

    // Reads the fields after the kind letter and "|". False when the text
    // does not fit this kind; the object's fields are then unspecified.
    bool parse(std::string_view fields);

protected:
    CSrchObj() = default;
    explicit CSrchObj(SavedSearchHeader header) : header_(std::move(header)) {}

    // The fields after the client, each kind its own.
    virtual bool parseKindFields(FieldReader& reader) = 0;
    virtual void appendKindFields(std::string& value) const = 0;

private:
    SavedSearchHeader header_;
};

// Appends "|" and a field.
void appendField(std::string& value, std::string_view field);

}  // namespace core::saved
