/*
 * Turns the text of an answer key into an AnswerKey, or throws InputError at the first problem it
 * meets. The work has two stages: KeyReader::readLine stores each setting as raw text with its
 * line number, and build interprets them once all lines are in, so settings may come in any order
 * in the file. Build starts with the number of questions, which the question lists are checked
 * against, and collects cancellations from all variants before it makes any VariantKey. The
 * functions after the reader work on a finished key or convert option letters and grade texts.
 */
#include "recognisers/scoring/answer_key.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

#include "protocols/ocena.h"
#include "recognisers/scoring/code_page.h"
#include "recognisers/scoring/input_text.h"

namespace scoring {
namespace {

// The upper bound given to parsePoints for question points and for the penalty alike; the error
// messages spell it out as 1000 and must change with it.
constexpr long long largestPoints = 1000;

// A value as written, not yet interpreted, with the line to name if it later turns out to be
// wrong.
struct Setting {
    int line = 0;
    std::string value;
};

// "question 9 outside 1–8 (pytania = 8)".
Wording outsideTheQuestions(int question, int questions) {
    const std::string range =
        std::to_string(questions) + " (pytania = " + std::to_string(questions) + ")";
    return {"pytanie " + std::to_string(question) + " poza zakresem 1–" + range,
            "question " + std::to_string(question) + " outside 1–" + range};
}

// "7 answer groups instead of 8 (pytania = 8)".
Wording countInsteadOf(std::size_t count, const Wording& what, int questions) {
    const std::string number = std::to_string(count);
    const std::string wanted =
        std::to_string(questions) + " (pytania = " + std::to_string(questions) + ")";
    return {number + what.polish + " zamiast " + wanted,
            number + what.english + " instead of " + wanted};
}

// Used once per key: readLine for every line, then build. The const methods read the stored
// settings and change none of them, so the string_views they hand to each other stay valid while
// the reader lives.
class KeyReader {
  public:
    explicit KeyReader(const std::string& file) : file_(file) {}

    void readLine(const TextLine& line);
    AnswerKey build() const;

  private:
    [[noreturn]] void fail(int line, const Wording& problem) const {
        throw InputError(file_, line, problem);
    }
    void keep(std::optional<Setting>& slot, const char* name, Setting setting) const;
    bool readVariantSetting(std::string_view qualifier, Setting setting);

    int questionCount() const;
    std::vector<int> questionList(std::string_view text, int line, int questions) const;
    std::vector<Points> questionPoints(int questions) const;
    std::vector<bool> cancelledQuestions(int questions) const;
    std::vector<int> order(const Setting& setting, int questions) const;
    std::vector<std::string_view> groups(int variant, int questions) const;
    std::vector<int> examQuestions(int variant, int questions) const;
    VariantKey variantKey(int variant, const std::vector<int>& exam,
                          const std::vector<Points>& points,
                          const std::vector<bool>& cancelled) const;
    void checkOrders() const;
    std::array<std::vector<int>, variantCount> allExamQuestions(int questions,
                                                                std::vector<bool>& cancelled) const;
    Options groupOptions(std::string_view group, std::size_t index, int line) const;
    std::vector<GradeThreshold> thresholds() const;
    template <class Mode>
    Mode mode(const std::optional<Setting>& setting, const char* name,
              const std::map<std::string, Mode>& modes, Mode fallback) const;

    // A reference, so the string given to the constructor must outlive the reader.
    const std::string& file_;
    std::optional<Setting> questions_, allPoints_, penalty_, several_, cancelled_, cancelledMode_,
        thresholds_;
    // Parallel to somePointsQuestions_: entry i holds the points, and the other vector's entry i
    // the question list they apply to. Unlike the other settings this one may be repeated.
    std::vector<Setting> somePoints_;
    std::vector<std::string> somePointsQuestions_;
    // Indexed by variant number, 0 to variantCount - 1.
    std::array<std::optional<Setting>, variantCount> groups_, orders_;
};

// Fills a slot once. A second setting of the same name is refused with the line of the first, so
// neither silently wins.
void KeyReader::keep(std::optional<Setting>& slot, const char* name, Setting setting) const {
    if (slot)
        fail(setting.line, {std::string("ustawienie „") + name + "” podano już w wierszu " +
                                std::to_string(slot->line),
                            std::string("the setting “") + name + "” was already given on line " +
                                std::to_string(slot->line)});
    slot = std::move(setting);
}

// Reads "0" as the key of variant 0 and "1 kolejnosc" as the order of variant 1. False means the
// qualifier has neither form, which readLine reports as an unknown setting; a number out of range
// throws here instead, with a more exact message.
bool KeyReader::readVariantSetting(std::string_view qualifier, Setting setting) {
    const std::vector<std::string_view> parts = words(qualifier);
    const auto variant = parts.empty() ? std::nullopt : wholeNumber(parts[0]);
    if (!variant || parts.size() > 2 || (parts.size() == 2 && lowerAscii(parts[1]) != "kolejnosc"))
        return false;
    if (*variant < 0 || *variant >= variantCount)
        fail(setting.line, {"wariant " + std::to_string(*variant) + " poza zakresem 0–7",
                            "variant " + std::to_string(*variant) + " outside 0–7"});
    // Key and order have separate slots, so a variant may have one line of each.
    auto& slots = parts.size() == 2 ? orders_ : groups_;
    const std::string name =
        "wariant " + std::to_string(*variant) + (parts.size() == 2 ? " kolejnosc" : "");
    keep(slots[*variant], name.c_str(), std::move(setting));
    return true;
}

// Splits a line into name, qualifier and value: "punkty 2-3 = 1,5" gives "punkty", "2-3" and
// "1,5". Only the shape of the line and the name are checked here, besides the variant number; the
// value waits for build.
void KeyReader::readLine(const TextLine& line) {
    const std::string_view text = trimmed(withoutComment(line.text));
    if (text.empty())
        return;
    // Checked after the comment is cut off, so bytes inside a comment do not matter, and before
    // any message quotes the text.
    if (!isUtf8(text))
        fail(line.number, notUtf8());
    // The first equals sign divides the line; a later one stays in the value.
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        fail(line.number, {"brak znaku „=” (wiersze mają postać „nazwa = wartość”)",
                           "no “=” (a line reads “name = value”)"});
    const std::string_view left = trimmed(text.substr(0, equals));
    Setting setting{line.number, std::string(trimmed(text.substr(equals + 1)))};
    // Without a blank, find_first_of gives npos; min turns it into the length, so the whole left
    // side is the name and the qualifier is empty.
    const std::size_t blank = std::min(left.find_first_of(" \t"), left.size());
    const std::string name = lowerAscii(left.substr(0, blank));
    const std::string_view qualifier = trimmed(left.substr(blank));
    const std::map<std::string, std::optional<Setting>*> plain = {
        {"pytania", &questions_},
        {"ujemne", &penalty_},
        {"wielokrotne", &several_},
        {"anulowane", &cancelled_},
        {"anulowane_tryb", &cancelledMode_},
        {"progi", &thresholds_}};
    // These settings take no qualifier. One that has it, such as "ujemne 3", falls through to the
    // unknown-setting error below.
    if (const auto found = plain.find(name); found != plain.end() && qualifier.empty())
        return keep(*found->second, found->first.c_str(), std::move(setting));
    if (name == "punkty" && qualifier.empty())
        return keep(allPoints_, "punkty", std::move(setting));
    if (name == "punkty") {
        somePointsQuestions_.emplace_back(qualifier);
        somePoints_.push_back(std::move(setting));
        return;
    }
    // The setting is copied, not moved, and the left side is still intact for the message if the
    // qualifier is refused.
    if (name == "wariant" && readVariantSetting(qualifier, setting))
        return;
    fail(line.number, {"nieznane ustawienie „" + std::string(left) + "”",
                       "unknown setting “" + std::string(left) + "”"});
}

int KeyReader::questionCount() const {
    if (!questions_)
        fail(0, {"brak ustawienia „pytania” (liczby pytań egzaminu)",
                 "no setting “pytania” (the exam's number of questions)"});
    // The upper limit is largestQuestionCount, but the message writes 50 out, so both change
    // together.
    const auto count = wholeNumber(questions_->value);
    if (!count || *count < 1 || *count > largestQuestionCount)
        fail(questions_->line,
             {"liczba pytań „" + questions_->value + "” poza zakresem 1–50",
              "the number of questions “" + questions_->value + "” is outside 1–50"});
    return *count;
}

// Expands words into question numbers in the order written: "3 5-7" gives 3, 5, 6, 7. Repeats are
// kept and an empty text gives an empty list; callers decide whether that is an error.
std::vector<int> KeyReader::questionList(std::string_view text, int line, int questions) const {
    std::vector<int> list;
    for (std::string_view word : words(text)) {
        const std::size_t dash = word.find('-');
        const auto first = wholeNumber(word.substr(0, dash));
        // A word without a dash is a range of one, with its end equal to its start.
        const auto last =
            dash == std::string_view::npos ? first : wholeNumber(word.substr(dash + 1));
        if (!first || !last || *first > *last)
            fail(line, {"„" + std::string(word) + "” nie jest numerem pytania ani zakresem a-b",
                        "“" + std::string(word) + "” is no question number nor a range a-b"});
        // Both ends are checked before the range is expanded, so a huge number is refused instead
        // of filling the list, and callers can index with question - 1.
        for (int question : {*first, *last}) {
            if (question < 1 || question > questions)
                fail(line, outsideTheQuestions(question, questions));
        }
        for (int question = *first; question <= *last; ++question)
            list.push_back(question);
    }
    return list;
}

// Points by question of variant 0, at index question - 1. The general value fills all of them
// first, wherever it stands in the file, then the lists overwrite it in file order, so for a
// question named twice the later line holds. With "punkty = 2" and "punkty 2-3 = 1,5", question 1
// gets 2 and question 2 gets 1.5.
std::vector<Points> KeyReader::questionPoints(int questions) const {
    const auto pointsOf = [&](const Setting& setting) {
        const auto points = parsePoints(setting.value, largestPoints);
        if (!points)
            fail(setting.line,
                 {"punkty „" + setting.value +
                      "” nie są liczbą od 0 do 1000 (najwyżej cztery miejsca po przecinku)",
                  "the points “" + setting.value +
                      "” are no number from 0 to 1000 (at most four decimal places)"});
        return *points;
    };
    std::vector<Points> points(questions, allPoints_ ? pointsOf(*allPoints_) : Points::whole(1));
    for (std::size_t i = 0; i < somePoints_.size(); ++i) {
        const Points value = pointsOf(somePoints_[i]);
        const std::vector<int> list =
            questionList(somePointsQuestions_[i], somePoints_[i].line, questions);
        // The qualifier is not blank, but it may hold only separators, such as a lone comma.
        if (list.empty())
            fail(somePoints_[i].line, {"brak numerów pytań", "no question numbers"});
        for (int question : list)
            points[question - 1] = value;
    }
    return points;
}

// Only the questions listed in `anulowane`; allExamQuestions adds those written as "-". An empty
// list cancels nothing and is no error.
std::vector<bool> KeyReader::cancelledQuestions(int questions) const {
    std::vector<bool> cancelled(questions, false);
    if (cancelled_) {
        for (int question : questionList(cancelled_->value, cancelled_->line, questions))
            cancelled[question - 1] = true;
    }
    return cancelled;
}

// Returns a permutation of 1 to `questions`: the count is right, each number is in range and none
// repeats, so each exam question occurs exactly once.
std::vector<int> KeyReader::order(const Setting& setting, int questions) const {
    const std::vector<std::string_view> list = words(setting.value);
    if (static_cast<int>(list.size()) != questions)
        fail(setting.line,
             countInsteadOf(list.size(), {" numerów w kolejności", " numbers in the order"},
                            questions));
    std::vector<int> order;
    std::set<int> seen;
    for (std::string_view word : list) {
        // Reuses the range reader for its checks; a word such as "1-2" is valid there but yields
        // two questions, hence the size check.
        const std::vector<int> one = questionList(word, setting.line, questions);
        if (one.size() != 1)
            fail(setting.line, {"„" + std::string(word) + "” nie jest jednym numerem pytania",
                                "“" + std::string(word) + "” is not one question number"});
        if (!seen.insert(one[0]).second)
            fail(setting.line,
                 {"pytanie " + std::to_string(one[0]) + " występuje w kolejności dwa razy",
                  "question " + std::to_string(one[0]) + " is in the order twice"});
        order.push_back(one[0]);
    }
    return order;
}

// Adds the group's position, counted from 1, to the problem that optionsOf reports: "unknown
// letter “F” (letters A–E) in group 2".
Options KeyReader::groupOptions(std::string_view group, std::size_t index, int line) const {
    Wording problem;
    const auto options = optionsOf(group, problem);
    const std::string number = std::to_string(index + 1);
    if (!options)
        fail(line,
             {problem.polish + " w grupie " + number, problem.english + " in group " + number});
    return *options;
}

// The variant must have a key, as its slot is read unchecked. The views point into the stored
// setting.
std::vector<std::string_view> KeyReader::groups(int variant, int questions) const {
    const Setting& setting = *groups_[variant];
    std::vector<std::string_view> groups = words(setting.value);
    if (static_cast<int>(groups.size()) != questions)
        fail(setting.line,
             countInsteadOf(groups.size(), {" grup odpowiedzi", " answer groups"}, questions));
    return groups;
}

std::vector<int> KeyReader::examQuestions(int variant, int questions) const {
    if (orders_[variant])
        return order(*orders_[variant], questions);
    // Without an order, position i is question i + 1 of variant 0.
    std::vector<int> identity(questions);
    for (int i = 0; i < questions; ++i)
        identity[i] = i + 1;
    return identity;
}

// Joins two numberings: the right options go by position on the sheet, while points and
// cancellation go by the exam question at that position. With the order 2 1 3, position 0 takes
// its letters from the first group but its points from points[1].
VariantKey KeyReader::variantKey(int variant, const std::vector<int>& exam,
                                 const std::vector<Points>& points,
                                 const std::vector<bool>& cancelled) const {
    const int questions = static_cast<int>(exam.size());
    const std::vector<std::string_view> list = groups(variant, questions);
    VariantKey key{variant, {}, orders_[variant].has_value()};
    for (int i = 0; i < questions; ++i) {
        const Options correct = groupOptions(list[i], i, groups_[variant]->line);
        key.questions.push_back({correct, cancelled[exam[i] - 1], points[exam[i] - 1], exam[i]});
    }
    return key;
}

// Without `progi` the default scale holds. Percents are stored in ten-thousandths, so 500000 is
// 50%.
std::vector<GradeThreshold> KeyReader::thresholds() const {
    if (!thresholds_)
        return {{{500000}, "dst"},
                {{600000}, "+dst"},
                {{700000}, "db"},
                {{800000}, "+db"},
                {{900000}, "bdb"}};
    std::vector<GradeThreshold> list;
    const int line = thresholds_->line;
    std::string_view rest = thresholds_->value;
    std::string_view previous;
    while (!rest.empty()) {
        // Commas separate thresholds here, so a percent with decimals needs a point: "55,5 db"
        // would break into "55" and "5 db", and the first is refused for lacking a grade.
        const std::size_t comma = std::min(rest.find(','), rest.size());
        const std::string_view item = trimmed(rest.substr(0, comma));
        // At the last item comma equals the length; min keeps the removal within the text and
        // empties it, which ends the loop. A comma at the very end therefore adds no item.
        rest.remove_prefix(std::min(comma + 1, rest.size()));
        const std::vector<std::string_view> parts = words(item);
        if (parts.size() != 2)
            fail(line, {"próg „" + std::string(item) + "” nie ma postaci „procent ocena”",
                        "the threshold “" + std::string(item) + "” does not read “percent grade”"});
        const auto from = parsePercent(parts[0]);
        if (!from)
            fail(line,
                 {"próg „" + std::string(parts[0]) + "” nie jest liczbą procent od 0 do 100",
                  "the threshold “" + std::string(parts[0]) + "” is no percent from 0 to 100"});
        // The table's own spelling is stored, not the examiner's: "Db" becomes "db".
        const auto grade = gradeTableText(parts[1]);
        if (!grade)
            fail(line, notAGradeOfTheTable(parts[1]));
        // Strictly rising, because gradeFor takes the last threshold reached and relies on this
        // order. Equal percents would leave the earlier grade out of reach.
        if (!list.empty() && *from <= list.back().from)
            fail(line,
                 {"progi nie rosną: " + std::string(parts[0]) + " po " + std::string(previous),
                  "the thresholds do not rise: " + std::string(parts[0]) + " after " +
                      std::string(previous)});
        list.push_back({*from, *grade});
        previous = parts[0];
    }
    if (list.empty())
        fail(line, {"brak progów ocen", "no grade thresholds"});
    return list;
}

// Runs before allExamQuestions, which passes over variants without a key and would let such an
// order go unnoticed.
void KeyReader::checkOrders() const {
    for (int v = 0; v < variantCount; ++v) {
        if (orders_[v] && !groups_[v])
            fail(orders_[v]->line,
                 {"kolejność wariantu " + std::to_string(v) + " bez jego klucza („wariant " +
                      std::to_string(v) + " = ...”)",
                  "an order of variant " + std::to_string(v) + " without its key (“wariant " +
                      std::to_string(v) + " = ...”)"});
    }
}

// The question of variant 0 that each position of each keyed variant is; a question written
// as "-" in any variant is cancelled in all of them.
std::array<std::vector<int>, variantCount> KeyReader::allExamQuestions(
    int questions, std::vector<bool>& cancelled) const {
    std::array<std::vector<int>, variantCount> exam;
    for (int v = 0; v < variantCount; ++v) {
        if (!groups_[v])
            continue;
        exam[v] = examQuestions(v, questions);
        const std::vector<std::string_view> list = groups(v, questions);
        for (int i = 0; i < questions; ++i) {
            // Marks the exam question, not the position: with the order 2 1, a "-" in the first
            // group cancels question 2.
            if (list[i] == "-")
                cancelled[exam[v][i] - 1] = true;
        }
    }
    return exam;
}

// Looks the value up in any letter case, so the names in `modes` must be lower case. An unknown
// value is answered with the allowed ones in the map's alphabetical order, whatever order the
// caller lists them in.
template <class Mode>
Mode KeyReader::mode(const std::optional<Setting>& setting, const char* name,
                     const std::map<std::string, Mode>& modes, Mode fallback) const {
    if (!setting)
        return fallback;
    const auto found = modes.find(lowerAscii(setting->value));
    if (found != modes.end())
        return found->second;
    Wording allowed;
    for (const auto& [text, value] : modes) {
        allowed.polish += (allowed.polish.empty() ? "" : " albo ") + text;
        allowed.english += (allowed.english.empty() ? "" : " or ") + text;
    }
    fail(setting->line,
         {std::string(name) + " = „" + setting->value + "”: dozwolone " + allowed.polish,
          std::string(name) + " = “" + setting->value + "”: allowed are " + allowed.english});
}

// The order of these steps decides which of several errors is reported: interpretation errors
// appear in the order of the code here, not in that of the lines.
AnswerKey KeyReader::build() const {
    AnswerKey key;
    key.file = file_;
    key.questionCount = questionCount();
    const int questions = key.questionCount;
    if (penalty_) {
        const auto penalty = parsePoints(penalty_->value, largestPoints);
        if (!penalty)
            fail(penalty_->line,
                 {"ujemne „" + penalty_->value + "” nie są liczbą od 0 do 1000",
                  "the penalty “" + penalty_->value + "” is no number from 0 to 1000"});
        key.wrongPenalty = *penalty;
    }
    key.several = mode<SeveralAnswers>(
        several_, "wielokrotne",
        {{"wszystko", SeveralAnswers::allOrNothing}, {"czesciowo", SeveralAnswers::partial}},
        SeveralAnswers::allOrNothing);
    key.cancelledMode = mode<CancelledQuestions>(
        cancelledMode_, "anulowane_tryb",
        {{"wszyscy", CancelledQuestions::everyone}, {"pomin", CancelledQuestions::leftOut}},
        CancelledQuestions::everyone);
    key.thresholds = thresholds();
    const std::vector<Points> points = questionPoints(questions);
    std::vector<bool> cancelled = cancelledQuestions(questions);
    checkOrders();
    // Must finish for all variants before the first variantKey call: a "-" in variant 1 also
    // cancels the question in variant 0, whose key is made earlier.
    const auto exam = allExamQuestions(questions, cancelled);
    for (int v = 0; v < variantCount; ++v) {
        if (!groups_[v])
            continue;
        key.variants[v] = variantKey(v, exam[v], points, cancelled);
        // gradeFor needs a maximum above 0. It can be 0 when all questions are worth nothing or,
        // with `pomin`, when all are cancelled.
        if (maximumOf(key, *key.variants[v]).units <= 0)
            fail(groups_[v]->line,
                 {"klucz wariantu " + std::to_string(v) + " nie daje żadnych punktów do zdobycia",
                  "the key of variant " + std::to_string(v) + " gives no points to be had"});
    }
    if (std::none_of(key.variants.begin(), key.variants.end(),
                     [](const auto& v) { return v.has_value(); }))
        fail(0,
             {"brak klucza odpowiedzi („wariant 0 = ...”)", "no answer key (“wariant 0 = ...”)"});
    return key;
}

}  // namespace

// Goes from bit 0 upwards, so the letters come out in alphabetical order: 2 | 8 gives "BD".
std::string optionsText(Options options) {
    std::string text;
    for (int option = 0; option < optionCount; ++option) {
        if ((options & (1u << option)) != 0)
            text += static_cast<char>('A' + option);
    }
    return text.empty() ? "-" : text;
}

// Sets one bit per letter: "BD" gives 2 | 8 = 10. `problem` is written only on failure. A dash
// counts as no option only when it stands alone; within a group it is an unknown letter.
std::optional<Options> optionsOf(std::string_view group, Wording& problem) {
    if (group == "-")
        return Options{0};
    Options options = 0;
    for (char c : group) {
        // Folded to upper case before the repeat check, so "Aa" is a repeated A.
        const char letter = c >= 'a' && c <= 'e' ? static_cast<char>(c - 'a' + 'A') : c;
        const bool known = letter >= 'A' && letter <= 'E';
        const auto bit = known ? static_cast<Options>(1u << (letter - 'A')) : Options{0};
        if (!known || (options & bit) != 0) {
            problem = known ? Wording{"litera „" + std::string(1, letter) + "” powtórzona",
                                      "the letter “" + std::string(1, letter) + "” repeated"}
                            : Wording{"nieznana litera „" + std::string(1, c) + "” (litery A–E)",
                                      "unknown letter “" + std::string(1, c) + "” (letters A–E)"};
            return std::nullopt;
        }
        options |= bit;
    }
    if (options == 0)
        problem = {"pusta grupa odpowiedzi", "an empty answer group"};
    return options == 0 ? std::nullopt : std::optional<Options>(options);
}

// Unlike the other overload this one assigns `problem` on success as well, replacing what it held.
std::optional<Options> optionsOf(std::string_view group, std::string& problem) {
    Wording wording;
    const std::optional<Options> options = optionsOf(group, wording);
    problem = wording.polish;
    return options;
}

// The pointer leads into this key and is valid only as long as the key is neither destroyed nor
// changed.
const VariantKey* AnswerKey::variant(int v) const {
    if (v < 0 || v >= variantCount || !variants[v])
        return nullptr;
    return &*variants[v];
}

AnswerKey readAnswerKey(std::string_view text, const std::string& file) {
    KeyReader reader(file);
    for (const TextLine& line : splitLines(text))
        reader.readLine(line);
    return reader.build();
}

AnswerKey readAnswerKeyFile(const std::string& path) {
    return readAnswerKey(readInputFile(path), path);
}

// In the `everyone` mode a cancelled question still counts, since everyone gets its points; in
// `leftOut` it adds nothing.
Points maximumOf(const AnswerKey& key, const VariantKey& variant) {
    Points maximum;
    for (const KeyQuestion& question : variant.questions) {
        if (!question.cancelled || key.cancelledMode == CancelledQuestions::everyone)
            maximum += question.points;
    }
    return maximum;
}

// Returns a reference into `key`, which must outlive its use. The loop does not stop early: with
// thresholds 50, 60 and 70, a result of 65% sets the grade at 50, replaces it at 60 and keeps it
// at 70.
const std::string& gradeFor(const AnswerKey& key, Points total, Points maximum) {
    const std::string* grade = &key.gradeBelow;
    for (const GradeThreshold& threshold : key.thresholds) {
        if (reaches(total, maximum, threshold.from))
            grade = &threshold.grade;
    }
    return *grade;
}

Wording notAGradeOfTheTable(std::string_view grade) {
    return {"ocena „" + std::string(grade) + "” nie występuje w tabeli ocen protokołu",
            "the grade “" + std::string(grade) + "” is not in the protocols' grade table"};
}

// The table is searched in CP1250. A text that does not convert without replacements is refused
// before the lookup, so an altered text cannot match by chance. An entry with an empty text counts
// as no match.
std::optional<std::string> gradeTableText(std::string_view grade) {
    bool replaced = false;
    const std::string cp1250 = toCp1250(trimmed(grade), replaced);
    const protocols::TPozycjaTabeliOcen* entry =
        replaced ? nullptr : protocols::PozycjaOceny(cp1250);
    if (entry == nullptr || entry->Tekst.empty())
        return std::nullopt;
    return fromCp1250(entry->Tekst);
}

}  // namespace scoring
