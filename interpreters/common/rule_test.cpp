#include "interpreters/common/rule_test.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <type_traits>

#include "core/chart/house_lookup.h"
#include "core/state/longitude_circle.h"

namespace zorvic {
namespace {

enum class Type { Number, Text, Truth };

// Reads element `index` of an array: an index that is not a whole number
// inside the array reads the empty element.
template <auto Member>
const ExchangeValue& ElementOf(const InterpreterState& s, double index) {
  static const ExchangeValue kEmpty;
  const auto& array = s.*Member;
  using Array = std::remove_cvref_t<decltype(array)>;
  if (!(index >= Array::kLow && index <= Array::kHigh) || index != std::trunc(index)) return kEmpty;
  return array[static_cast<int>(index)];
}

struct ArrayName {
  std::string_view name;
  Type type;
  const ExchangeValue& (*element)(const InterpreterState&, double index);
};

// clang-format off
constexpr ArrayName kArrays[] = {
    {"L", Type::Number, ElementOf<&InterpreterState::HelperLongitude>},
    {"AF", Type::Number, ElementOf<&InterpreterState::HelperAfetic>},
    {"KA", Type::Number, ElementOf<&InterpreterState::HelperKarmic>},
    {"KO", Type::Number, ElementOf<&InterpreterState::HelperCosmic>},
    {"W", Type::Text, ElementOf<&InterpreterState::HelperBodyMarks>},
    {"W1", Type::Text, ElementOf<&InterpreterState::HelperPointMarks>},
    {"HH", Type::Number, ElementOf<&InterpreterState::HelperFavTotal>},
    {"HP", Type::Number, ElementOf<&InterpreterState::HelperUnfavTotal>},
    {"HHB", Type::Number, ElementOf<&InterpreterState::HelperFavCommon>},
    {"HPB", Type::Number, ElementOf<&InterpreterState::HelperUnfavCommon>},
    {"HPF", Type::Number, ElementOf<&InterpreterState::HelperUnfavPhenomenal>},
    {"CUSP", Type::Number, ElementOf<&InterpreterState::HelperCusp>},
    {"HS", Type::Number, ElementOf<&InterpreterState::HelperHouseStart>},
    {"RUL", Type::Number, ElementOf<&InterpreterState::HelperCuspSignRuler>},
};
// clang-format on

// clang-format off
constexpr std::pair<std::string_view, ExchangeValue InterpreterState::*> kScalars[] = {
    {"EX", &InterpreterState::HelperExpressMode},     {"DOM", &InterpreterState::HelperDominantBody},
    {"ANA", &InterpreterState::HelperAnaretaBody},    {"ALC", &InterpreterState::HelperAlcocodenBody},
    {"EARTH", &InterpreterState::HelperEarthTally},   {"FIRE", &InterpreterState::HelperFireTally},
    {"AIR", &InterpreterState::HelperAirTally},       {"WATER", &InterpreterState::HelperWaterTally},
    {"CARD", &InterpreterState::HelperCardinalTally}, {"FIXED", &InterpreterState::HelperFixedTally},
    {"MUT", &InterpreterState::HelperMutableTally},   {"YEAR", &InterpreterState::HelperBirthYear},
    {"DAY", &InterpreterState::HelperBirthDay},       {"UTH", &InterpreterState::HelperUtHour},
    {"AYA", &InterpreterState::HelperAyanamsa},
};
// clang-format on

enum class Op {
  kTrue,
  kNumber,
  kText,
  kElement,
  kScalar,
  kWork,
  kRow,
  kAbs,
  kSgn,
  kArc,
  kDiff,
  kInHouse,
  kAdd,
  kSub,
  kMul,
  kDiv,
  kNeg,
  kLess,
  kGreater,
  kEqual,
  kUnequal,
  kLessOrEqual,
  kGreaterOrEqual,
  kTextEqual,
  kTextUnequal,
  kIsOneOf,
  kAnd,
  kOr,
  kNot,
};

}  // namespace

struct RuleTest::Node {
  Op op;
  int a = -1, b = -1;  // operands
  double number = 0;   // a number; a work value's slot; a row
  std::string text;
  const ArrayName* array = nullptr;
  ExchangeValue InterpreterState::*scalar = nullptr;
  std::vector<double> one_of;
};

namespace {

using Node = RuleTest::Node;

struct Token {
  enum Kind { kEnd, kNumber, kWord, kText, kSymbol } kind = kEnd;
  std::string text;
  double number = 0;
};

// Splits a test into numbers, words, quoted texts and symbols.
bool Tokenize(std::string_view s, std::vector<Token>& tokens, std::string& error) {
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (std::isspace(c)) {
      ++i;
    } else if (std::isdigit(c) ||
               (c == '.' && i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
      size_t j = i;
      while (j < s.size() && (std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == '.')) ++j;
      const std::string digits(s.substr(i, j - i));
      double value = 0;
      const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
      if (ec != std::errc() || end != digits.data() + digits.size()) {
        error = "not a number: " + digits;
        return false;
      }
      tokens.push_back({Token::kNumber, digits, value});
      i = j;
    } else if (std::isalpha(c) || c == '_') {
      size_t j = i;
      while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '_')) ++j;
      tokens.push_back({Token::kWord, std::string(s.substr(i, j - i))});
      i = j;
    } else if (c == '"') {
      const size_t close = s.find('"', i + 1);
      if (close == std::string_view::npos) {
        error = "a text without its closing quote";
        return false;
      }
      tokens.push_back({Token::kText, std::string(s.substr(i + 1, close - i - 1))});
      i = close + 1;
    } else if (s.substr(i, 2) == "<>" || s.substr(i, 2) == "<=" || s.substr(i, 2) == ">=") {
      tokens.push_back({Token::kSymbol, std::string(s.substr(i, 2))});
      i += 2;
    } else if (s.substr(i, 2) == "'s") {
      tokens.push_back({Token::kSymbol, "'s"});
      i += 2;
    } else if (std::string_view("()<>=+-*/,").find(char(c)) != std::string_view::npos) {
      tokens.push_back({Token::kSymbol, std::string(1, char(c))});
      ++i;
    } else {
      error = "unexpected character '" + std::string(1, char(c)) + "'";
      return false;
    }
  }
  tokens.push_back({});
  return true;
}

class Parser {
 public:
  Parser(std::vector<Node>& nodes, const TestNames& names, std::vector<int>& rows_read,
         std::vector<std::string_view>& open_sub_tests)
      : nodes_(nodes), names_(names), rows_read_(rows_read), open_sub_tests_(open_sub_tests) {}

  // The root node of the whole text, or -1 with `error` set.
  int ParseWhole(std::string_view text) {
    if (!Tokenize(text, tokens_, error)) return -1;
    if (IsWord("always") && tokens_[1].kind == Token::kEnd) return Add({Op::kTrue});
    if (Is("(") && IsWordAt(1, "none") && IsAt(2, ")") && tokens_[3].kind == Token::kEnd) return Add({Op::kTrue});
    if (IsWord("none") && IsAt(1, "(") && IsWordAt(2, "always") && IsAt(3, ")") && tokens_[4].kind == Token::kEnd)
      return Add({Op::kTrue});
    Typed root = Or();
    if (!error.empty()) return -1;
    if (Peek().kind != Token::kEnd) return Fail("unexpected \"" + Peek().text + "\"");
    if (root.type != Type::Truth) return Fail("a value where a test is wanted");
    return root.node;
  }

  std::string error;

 private:
  struct Typed {
    int node = -1;
    Type type = Type::Truth;
  };

  const Token& Peek(size_t ahead = 0) const { return tokens_[std::min(pos_ + ahead, tokens_.size() - 1)]; }
  bool IsAt(size_t ahead, std::string_view symbol) const {
    return Peek(ahead).kind == Token::kSymbol && Peek(ahead).text == symbol;
  }
  bool IsWordAt(size_t ahead, std::string_view word) const {
    return Peek(ahead).kind == Token::kWord && Peek(ahead).text == word;
  }
  bool Is(std::string_view symbol) const { return IsAt(0, symbol); }
  bool IsWord(std::string_view word) const { return IsWordAt(0, word); }
  bool Take(std::string_view symbol) {
    if (!Is(symbol)) return false;
    ++pos_;
    return true;
  }
  bool TakeWord(std::string_view word) {
    if (!IsWord(word)) return false;
    ++pos_;
    return true;
  }
  bool Expect(std::string_view symbol) {
    if (Take(symbol)) return true;
    Fail("\"" + std::string(symbol) + "\" expected before \"" + Peek().text + "\"");
    return false;
  }

  int Fail(std::string message) {
    if (error.empty()) error = std::move(message);
    return -1;
  }
  int Add(Node node) {
    nodes_.push_back(std::move(node));
    return int(nodes_.size()) - 1;
  }
  Typed Join(Op op, Typed a, Typed b, Type wanted, Type result) {
    if (!error.empty()) return {};
    if (a.type != wanted || b.type != wanted) {
      Fail(wanted == Type::Truth ? "\"and\", \"or\" join tests, not values" : "arithmetic on something not a number");
      return {};
    }
    Node n{op};
    n.a = a.node;
    n.b = b.node;
    return {Add(std::move(n)), result};
  }

  // "x or y", ", or" as well.
  Typed Or() {
    Typed left = And();
    while (error.empty()) {
      if (Is(",") && IsWordAt(1, "or"))
        pos_ += 2;
      else if (!TakeWord("or"))
        break;
      left = Join(Op::kOr, left, And(), Type::Truth, Type::Truth);
    }
    return left;
  }
  Typed And() {
    Typed left = Not();
    while (error.empty()) {
      if (Is(",") && IsWordAt(1, "and"))
        pos_ += 2;
      else if (!TakeWord("and"))
        break;
      left = Join(Op::kAnd, left, Not(), Type::Truth, Type::Truth);
    }
    return left;
  }
  Typed Not() {
    if (!TakeWord("not")) return Comparison();
    Typed inner = Not();
    if (!error.empty()) return {};
    if (inner.type != Type::Truth) {
      Fail("\"not\" of something not a test");
      return {};
    }
    Node n{Op::kNot};
    n.a = inner.node;
    return {Add(std::move(n)), Type::Truth};
  }

  Typed RowResult(int row) {
    rows_read_.push_back(row);
    Node n{Op::kRow};
    n.number = row;
    return {Add(std::move(n)), Type::Truth};
  }

  Typed Comparison() {
    // "as row k" and "row k's test".
    if (IsWord("as") && IsWordAt(1, "row") && Peek(2).kind == Token::kNumber) {
      pos_ += 3;
      return RowResult(int(tokens_[pos_ - 1].number));
    }
    if (IsWord("row") && Peek(1).kind == Token::kNumber && IsAt(2, "'s") && IsWordAt(3, "test")) {
      const int row = int(Peek(1).number);
      pos_ += 4;
      return RowResult(row);
    }
    Typed left = Sum();
    if (!error.empty()) return {};
    // clang-format off
    static const std::map<std::string, Op, std::less<>> kCompare = {
        {"<", Op::kLess},     {">", Op::kGreater},      {"=", Op::kEqual},
        {"<>", Op::kUnequal}, {"<=", Op::kLessOrEqual}, {">=", Op::kGreaterOrEqual}};
    // clang-format on
    if (Peek().kind == Token::kSymbol && kCompare.count(Peek().text)) {
      const std::string symbol = Peek().text;
      ++pos_;
      Typed right = Sum();
      if (!error.empty()) return {};
      if (left.type == Type::Text || right.type == Type::Text) {
        if (left.type != right.type || (symbol != "=" && symbol != "<>")) {
          Fail("a text is compared only with a text, by = or <>");
          return {};
        }
        return Join(symbol == "=" ? Op::kTextEqual : Op::kTextUnequal, left, right, Type::Text, Type::Truth);
      }
      return Join(kCompare.find(symbol)->second, left, right, Type::Number, Type::Truth);
    }
    if (TakeWord("is")) return OneOf(left);
    return left;
  }

  // "x is 3, 7 or 11".
  Typed OneOf(Typed value) {
    if (value.type != Type::Number) {
      Fail("\"is\" after something not a number");
      return {};
    }
    Node n{Op::kIsOneOf};
    n.a = value.node;
    for (;;) {
      if (Peek().kind != Token::kNumber) {
        Fail("a number expected in the list after \"is\"");
        return {};
      }
      n.one_of.push_back(Peek().number);
      ++pos_;
      if (Is(",") && Peek(1).kind == Token::kNumber) {
        ++pos_;
      } else if (IsWord("or") && Peek(1).kind == Token::kNumber) {
        ++pos_;
        n.one_of.push_back(Peek().number);
        ++pos_;
        break;
      } else {
        break;
      }
    }
    return {Add(std::move(n)), Type::Truth};
  }

  Typed Sum() {
    Typed left = Product();
    while (error.empty() && (Is("+") || Is("-"))) {
      const Op op = Is("+") ? Op::kAdd : Op::kSub;
      ++pos_;
      left = Join(op, left, Product(), Type::Number, Type::Number);
    }
    return left;
  }
  Typed Product() {
    Typed left = Unary();
    while (error.empty() && (Is("*") || Is("/"))) {
      const Op op = Is("*") ? Op::kMul : Op::kDiv;
      ++pos_;
      left = Join(op, left, Unary(), Type::Number, Type::Number);
    }
    return left;
  }
  Typed Unary() {
    if (!Take("-")) return Primary();
    Typed inner = Unary();
    if (!error.empty()) return {};
    if (inner.type != Type::Number) {
      Fail("minus before something not a number");
      return {};
    }
    Node n{Op::kNeg};
    n.a = inner.node;
    return {Add(std::move(n)), Type::Number};
  }

  // "(" a number ")", or "(" two numbers ")" for a two-place term.
  bool Arguments(Node& n, int count) {
    if (!Expect("(")) return false;
    for (int k = 0; k < count; ++k) {
      if (k > 0 && !Expect(",")) return false;
      Typed argument = Sum();
      if (!error.empty()) return false;
      if (argument.type != Type::Number) {
        Fail("a number expected as the argument");
        return false;
      }
      (k == 0 ? n.a : n.b) = argument.node;
    }
    return Expect(")");
  }

  Typed SubTestNamed(const SubTest& sub) {
    for (std::string_view open : open_sub_tests_) {
      if (open == sub.name) {
        Fail("the sub-test " + std::string(sub.name) + " stands for itself");
        return {};
      }
    }
    open_sub_tests_.push_back(sub.name);
    Parser inner(nodes_, names_, rows_read_, open_sub_tests_);
    const int root = inner.ParseWhole(sub.test);
    open_sub_tests_.pop_back();
    if (root < 0) {
      Fail("in " + std::string(sub.name) + ": " + inner.error);
      return {};
    }
    return {root, Type::Truth};
  }

  Typed Primary() {
    const Token token = Peek();
    if (token.kind == Token::kNumber) {
      ++pos_;
      Node n{Op::kNumber};
      n.number = token.number;
      return {Add(std::move(n)), Type::Number};
    }
    if (token.kind == Token::kText) {
      ++pos_;
      Node n{Op::kText};
      n.text = token.text;
      return {Add(std::move(n)), Type::Text};
    }
    if (Take("(")) {
      Typed inner = Or();
      if (!error.empty() || !Expect(")")) return {};
      return inner;
    }
    if (token.kind != Token::kWord) {
      Fail(token.kind == Token::kEnd ? "the test ends too soon" : "unexpected \"" + token.text + "\"");
      return {};
    }
    ++pos_;
    const std::string& word = token.text;
    if (word == "always") return {Add({Op::kTrue}), Type::Truth};
    for (const ArrayName& array : kArrays) {
      if (word != array.name) continue;
      Node n{Op::kElement};
      n.array = &array;
      if (!Arguments(n, 1)) return {};
      return {Add(std::move(n)), array.type};
    }
    for (const auto& [name, scalar] : kScalars) {
      if (word != name) continue;
      Node n{Op::kScalar};
      n.scalar = scalar;
      return {Add(std::move(n)), Type::Number};
    }
    static const std::map<std::string, std::pair<Op, int>, std::less<>> kTerms = {{"ABS", {Op::kAbs, 1}},
                                                                                  {"SGN", {Op::kSgn, 1}},
                                                                                  {"ARC", {Op::kArc, 2}},
                                                                                  {"DIFF", {Op::kDiff, 2}},
                                                                                  {"INHOUSE", {Op::kInHouse, 2}}};
    if (const auto term = kTerms.find(word); term != kTerms.end()) {
      Node n{term->second.first};
      if (!Arguments(n, term->second.second)) return {};
      return {Add(std::move(n)), n.op == Op::kInHouse ? Type::Truth : Type::Number};
    }
    for (size_t slot = 0; slot < names_.work_values.size(); ++slot) {
      if (word != names_.work_values[slot]) continue;
      Node n{Op::kWork};
      n.number = double(slot);
      return {Add(std::move(n)), Type::Number};
    }
    for (const SubTest& sub : names_.sub_tests) {
      if (word == sub.name) return SubTestNamed(sub);
    }
    Fail("unknown name \"" + word + "\"");
    return {};
  }

  std::vector<Node>& nodes_;
  const TestNames& names_;
  std::vector<int>& rows_read_;
  std::vector<std::string_view>& open_sub_tests_;
  std::vector<Token> tokens_;
  size_t pos_ = 0;
};

class Evaluation {
 public:
  Evaluation(const std::vector<Node>& nodes, const TestContext& context) : nodes_(nodes), c_(context) {}

  double Number(int i) const {
    const Node& n = nodes_[i];
    switch (n.op) {
      case Op::kNumber: return n.number;
      case Op::kElement: return n.array->element(c_.state, Number(n.a)).Number();
      case Op::kScalar: return (c_.state.*n.scalar).Number();
      case Op::kWork: {
        const size_t slot = size_t(n.number);
        return slot < c_.work.size() ? c_.work[slot] : 0;
      }
      case Op::kAbs: return std::fabs(Number(n.a));
      case Op::kSgn: return SignNumber(Number(n.a));
      case Op::kArc: return ArcBetween(Number(n.a), Number(n.b));
      case Op::kDiff: return ShortWayDifference(Number(n.a), Number(n.b));
      case Op::kAdd: return Number(n.a) + Number(n.b);
      case Op::kSub: return Number(n.a) - Number(n.b);
      case Op::kMul: return Number(n.a) * Number(n.b);
      case Op::kDiv: return Number(n.a) / Number(n.b);
      case Op::kNeg: return -Number(n.a);
      default: return 0;
    }
  }

  std::string Text(int i) const {
    const Node& n = nodes_[i];
    if (n.op == Op::kText) return n.text;
    if (n.op == Op::kElement) return n.array->element(c_.state, Number(n.a)).Text();
    return {};
  }

  // Every operand is evaluated: a test has no short cut.
  bool Holds(int i) const {
    const Node& n = nodes_[i];
    switch (n.op) {
      case Op::kTrue: return true;
      case Op::kRow: {
        const size_t row = size_t(n.number);
        return row < c_.rows.size() && c_.rows[row] == 1;
      }
      case Op::kInHouse: return InHouse(Number(n.a), Number(n.b));
      case Op::kLess: return Number(n.a) < Number(n.b);
      case Op::kGreater: return Number(n.a) > Number(n.b);
      case Op::kEqual: return Number(n.a) == Number(n.b);
      case Op::kUnequal: return Number(n.a) != Number(n.b);
      case Op::kLessOrEqual: return Number(n.a) <= Number(n.b);
      case Op::kGreaterOrEqual: return Number(n.a) >= Number(n.b);
      case Op::kTextEqual: return Text(n.a) == Text(n.b);
      case Op::kTextUnequal: return Text(n.a) != Text(n.b);
      case Op::kIsOneOf: {
        const double x = Number(n.a);
        bool any = false;
        for (double v : n.one_of) any |= x == v;
        return any;
      }
      case Op::kAnd: {
        const bool a = Holds(n.a), b = Holds(n.b);
        return a && b;
      }
      case Op::kOr: {
        const bool a = Holds(n.a), b = Holds(n.b);
        return a || b;
      }
      case Op::kNot: return !Holds(n.a);
      default: return false;
    }
  }

 private:
  // By the program's one house rule: house i runs from its cusp to the next.
  bool InHouse(double longitude, double house) const {
    if (!(house >= 1 && house <= 12) || house != std::trunc(house)) return false;
    BoundedArray<double, 0, 14> cusps;
    for (int k = 1; k <= 12; ++k) cusps[k] = c_.state.HelperCusp[k].Number();
    return HouseHolds(cusps, static_cast<int>(house), longitude);
  }

  const std::vector<Node>& nodes_;
  const TestContext& c_;
};

}  // namespace

double SignNumber(double longitude) { return std::trunc(longitude / 30 + 1); }

int SignBlock(double longitude) {
  const double sign = SignNumber(longitude);
  for (int block = 1; block <= 12; ++block) {
    if (sign == block) return block;
  }
  return 0;
}

std::optional<RuleTest> RuleTest::Parse(std::string_view text, const TestNames& names, std::string* error) {
  auto nodes = std::make_shared<std::vector<Node>>();
  RuleTest test;
  std::vector<std::string_view> open_sub_tests;
  Parser parser(*nodes, names, test.rows_read_, open_sub_tests);
  test.root_ = parser.ParseWhole(text);
  if (test.root_ < 0) {
    if (error) *error = parser.error;
    return std::nullopt;
  }
  test.nodes_ = std::move(nodes);
  return test;
}

bool RuleTest::Holds(const TestContext& context) const { return Evaluation(*nodes_, context).Holds(root_); }

bool RuleTest::Always() const { return (*nodes_)[root_].op == Op::kTrue; }

}  // namespace zorvic
