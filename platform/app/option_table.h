// A command line described by one table: each row names an option, the value it takes (none
// for a flag), its help line and what it sets. Parsing and the option list of --help both
// come from that table, so a new option is one row.
//
// Rules:
// - "--opt value" and "--opt=value" are both accepted; a value may not be empty.
// - A flag given a value ("--headless=yes"), an option without its value, and anything not
//   in the table (also a bare word) are refused with a one-line message.
// - Rows are applied in command-line order; a row's apply may refuse its value with a
//   message, which is then the parse's message.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tt {

// Value readers for option rows. False with the message "<option>: \"<text>\" is not ...".
bool readWholeNumber(const std::string& option, const std::string& text, long long min,
                     long long max, long long& out, std::string& error);
bool readUnsigned(const std::string& option, const std::string& text, unsigned long long& out,
                  std::string& error);
// "WIDTHxHEIGHT", each side 1..maxSide.
bool readSize(const std::string& option, const std::string& text, int maxSide, int& width,
              int& height, std::string& error);

template <class Options>
class OptionTable {
 public:
  struct Row {
    std::string name;       // "--frames"
    std::string valueName;  // "N" in the help; empty for a flag
    std::string help;       // one line
    // Sets the option; `value` is empty for a flag. False with a message to refuse.
    std::function<bool(Options&, const std::string& value, std::string& error)> apply;
    std::vector<std::string> aliases = {};  // other spellings ("-h")
  };

  explicit OptionTable(std::vector<Row> rows) : rows_(std::move(rows)) {}
  const std::vector<Row>& rows() const { return rows_; }

  // Applies args (without the program name) to `out`. False with a message on the first
  // bad argument; `out` may then be half set, so parse into a copy.
  bool parse(const std::vector<std::string>& args, Options& out, std::string& error) const {
    for (size_t i = 0; i < args.size(); ++i) {
      std::string opt = args[i];
      std::string value;
      bool hasInlineValue = false;
      if (opt.rfind("--", 0) == 0) {
        if (auto eq = opt.find('='); eq != std::string::npos) {
          value = opt.substr(eq + 1);
          opt = opt.substr(0, eq);
          hasInlineValue = true;
        }
      }
      const Row* row = find(opt);
      if (!row) {
        error = "unknown option \"" + args[i] + "\"";
        return false;
      }
      if (row->valueName.empty()) {
        if (hasInlineValue) {
          error = opt + " takes no value";
          return false;
        }
      } else {
        if (!hasInlineValue) {
          if (i + 1 < args.size()) value = args[++i];
        }
        if (value.empty()) {
          error = opt + " needs a value";
          return false;
        }
      }
      if (!row->apply(out, value, error)) return false;
    }
    return true;
  }

  // The option list for --help: "  --name VALUE   help", aligned.
  std::string describe() const {
    std::vector<std::string> heads;
    size_t width = 0;
    for (const Row& r : rows_) {
      std::string head = "  " + r.name;
      for (const std::string& a : r.aliases) head += ", " + a;
      if (!r.valueName.empty()) head += " " + r.valueName;
      width = std::max(width, head.size());
      heads.push_back(std::move(head));
    }
    std::string out;
    for (size_t i = 0; i < rows_.size(); ++i)
      out += heads[i] + std::string(width + 2 - heads[i].size(), ' ') + rows_[i].help + "\n";
    return out;
  }

 private:
  const Row* find(const std::string& opt) const {
    for (const Row& r : rows_) {
      if (r.name == opt) return &r;
      for (const std::string& a : r.aliases)
        if (a == opt) return &r;
    }
    return nullptr;
  }
  std::vector<Row> rows_;
};

}  // namespace tt
