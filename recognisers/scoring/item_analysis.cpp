/*
 * Computes test statistics from scored results: mean, median, deviation and alpha for the exam and
 * for each keyed variant, and difficulty, discrimination and correlation with flags for each
 * question. A first pass over the students gathers exact integer sums and finds the limits of the
 * upper and lower groups; a second pass, which needs those limits, counts the groups' answers.
 * Questions are indexed in exam order throughout, with a table per variant leading to their place
 * on the sheet. A figure that cannot be computed carries the reason instead of a value.
 */
#include "recognisers/scoring/item_analysis.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace scoring {
namespace {

// Sums of squares of point units (up to 6e8 a question) of many students need 128 bits; kept
// exact, the figures lose nothing before their last division.
__extension__ typedef __int128 Wide;

using ExamScores = std::array<long long, largestQuestionCount>;

// Where each question of the exam stands on a variant's sheet; -1 when it does not.
using Positions = std::array<int, largestQuestionCount>;

// Sums over a set of students of each question's score x_i and of their sum X over the
// questions that count.
struct Moments {
    // Starts at zero throughout, so an empty set of students is valid and gives n = 0.
    long long n = 0;
    std::array<Wide, largestQuestionCount> s1{}, s2{}, sx{};  // sum x_i, x_i^2, x_i * X
    Wide x1 = 0, x2 = 0;                                      // sum X, X^2

    // X leaves cancelled questions out, but their own sums are still gathered. Scores of 2 and 3
    // units, both counted, add 5 to x1, 25 to x2, and 10 and 15 to sx.
    void add(const ExamScores& x, const std::vector<bool>& counted) {
        long long sum = 0;
        for (std::size_t i = 0; i < counted.size(); ++i)
            sum += counted[i] ? x[i] : 0;
        ++n;
        x1 += sum;
        x2 += Wide(sum) * sum;
        for (std::size_t i = 0; i < counted.size(); ++i) {
            s1[i] += x[i];
            s2[i] += Wide(x[i]) * x[i];
            sx[i] += Wide(x[i]) * sum;
        }
    }
    // Plain sums can be added, so the exam's moments come from the variants' without another pass
    // over the students.
    Moments& operator+=(const Moments& o) {
        n += o.n;
        x1 += o.x1;
        x2 += o.x2;
        for (int i = 0; i < largestQuestionCount; ++i) {
            s1[i] += o.s1[i];
            s2[i] += o.s2[i];
            sx[i] += o.sx[i];
        }
        return *this;
    }
    // n^2 times the sample covariances' n(n-1)/n^2: n * sum ab - sum a * sum b.
    Wide itemSpread(std::size_t i) const { return Wide(n) * s2[i] - s1[i] * s1[i]; }
    // Students with totals 1 and 3 give 2 * 10 - 4 * 4 = 4, and 4 / (2 * 1) = 2 is the sample
    // variance. In whole numbers a spread is exactly 0 when the values are equal, so comparing
    // with 0 is reliable.
    Wide totalSpread() const { return Wide(n) * x2 - x1 * x1; }
    // X contains the question's own score when it counts; correlate takes that part out again.
    Wide itemWithTotal(std::size_t i) const { return Wide(n) * sx[i] - s1[i] * x1; }
};

// Exactness ends here, so subtract large sums before converting.
double toDouble(Wide value) {
    return static_cast<double>(static_cast<long double>(value));
}

double pointsOf(long long units) {
    return static_cast<double>(units) / Points::unitsPerPoint;
}

// Inverts the key's order: if the third place of a variant holds exam question 1, positions[0] is
// 2. A variant without a key has no table.
std::array<std::optional<Positions>, variantCount> positionsOf(const AnswerKey& key) {
    std::array<std::optional<Positions>, variantCount> all;
    for (int v = 0; v < variantCount; ++v) {
        const VariantKey* variant = key.variant(v);
        if (variant == nullptr)
            continue;
        Positions& positions = all[v].emplace();
        // Zero would mean the first place on the sheet, so questions not found need a different
        // mark.
        positions.fill(-1);
        for (std::size_t p = 0; p < variant->questions.size(); ++p)
            positions[variant->questions[p].examQuestion - 1] = static_cast<int>(p);
    }
    return all;
}

// The graded students with their variant's places.
struct Student {
    // Both pointers borrow, from the results and from the analysis's own tables, and must not
    // outlive them.
    const ResultRow* row = nullptr;
    const Positions* positions = nullptr;
    int variant = 0;

    long long total() const { return row->score->total.units; }
    // The question must stand on the student's variant, since a place of -1 is no index.
    const QuestionResult& at(int question) const { return row->questions[(*positions)[question]]; }
    long long points(int question) const {
        return row->score->questions[(*positions)[question]].points.units;
    }
};

ExamScores scoresOf(const Student& s, int questions) {
    ExamScores x{};
    for (int q = 0; q < questions; ++q)
        x[q] = s.points(q);
    return x;
}

// For A and C, 101 in binary, options 0 and 2 go up and so does `several`.
void count(OptionCounts& counts, Options answer) {
    for (int o = 0; o < optionCount; ++o)
        counts.options[o] += (answer >> o) & 1;
    counts.empty += answer == 0;
    // answer & (answer - 1) clears the lowest bit, so something is left only with two or more
    // marks: 5 & 4 = 4, but 4 & 3 = 0. An empty answer gives 0 and is not counted here.
    counts.several += (answer & (answer - 1)) != 0;
}

// Mean, median, deviation, minimum and maximum of the points.
void describePoints(std::vector<long long> totals, TestFigures& f) {
    const std::size_t n = totals.size();
    if (n == 0) {
        f.mean = f.median = f.deviation = f.minimum = f.maximum =
            Figure::none(Undefined::noStudents);
        return;
    }
    // Sorting serves the median, minimum and maximum. The vector is a copy, so the caller's order
    // stays.
    std::sort(totals.begin(), totals.end());
    Wide s1 = 0, s2 = 0;
    for (long long t : totals) {
        s1 += t;
        s2 += Wide(t) * t;
    }
    f.mean = Figure::of(toDouble(s1) / static_cast<double>(n) / Points::unitsPerPoint);
    // Twice the median, to stay in whole units: 2 and 3 give 5, halved below to 2.5, while with an
    // odd count the middle value is added to itself.
    const long long middle = totals[n / 2] + (n % 2 == 0 ? totals[n / 2 - 1] : totals[n / 2]);
    f.median = Figure::of(pointsOf(middle) / 2);
    f.minimum = Figure::of(pointsOf(totals.front()));
    f.maximum = Figure::of(pointsOf(totals.back()));
    // One student has a mean but no sample deviation, which would divide by n - 1 = 0.
    if (n < 2) {
        f.deviation = Figure::none(Undefined::oneStudent);
        return;
    }
    const Wide spread = Wide(n) * s2 - s1 * s1;
    const double variance =
        toDouble(spread) / (static_cast<double>(n) * static_cast<double>(n - 1));
    f.deviation = Figure::of(std::sqrt(variance) / Points::unitsPerPoint);
}

// Alpha of k questions from the sum of their spreads and the spread of their sum.
Figure alphaOf(long long n, int k, double itemSpreads, double totalSpread) {
    // The checks guard the divisions by k - 1 and by the total spread. Both spreads carry the same
    // factor of n, which cancels, so they must come from the same students. Students scoring (1,
    // 1) and (3, 3) have item spreads 4 + 4 and total spread 16: 2 / 1 * (1 - 8 / 16) = 1.
    if (n == 0)
        return Figure::none(Undefined::noStudents);
    if (n < 2)
        return Figure::none(Undefined::oneStudent);
    if (k < 2)
        return Figure::none(Undefined::tooFewQuestions);
    if (totalSpread <= 0)
        return Figure::none(Undefined::noSpreadOfTotal);
    return Figure::of(k / (k - 1.0) * (1 - itemSpreads / totalSpread));
}

// The sum of the spreads of the questions that count.
double itemSpreadsOf(const Moments& m, const std::vector<bool>& counted) {
    double itemSpreads = 0;
    for (std::size_t i = 0; i < counted.size(); ++i)
        itemSpreads += counted[i] ? toDouble(m.itemSpread(i)) : 0;
    return itemSpreads;
}

// `totals` and `m` must describe the same students, as alpha comes from one and the deviation from
// the other.
TestFigures testFigures(const Moments& m, const std::vector<long long>& totals,
                        const std::vector<bool>& counted) {
    TestFigures f;
    f.students = static_cast<int>(m.n);
    describePoints(totals, f);
    f.questions = static_cast<int>(std::count(counted.begin(), counted.end(), true));
    f.alpha = alphaOf(m.n, f.questions, itemSpreadsOf(m, counted), toDouble(m.totalSpread()));
    // The error of measurement needs both figures and takes over the reason of the first one
    // missing. A deviation of 2 with alpha 0.75 gives 2 * sqrt(0.25) = 1.
    if (!f.alpha.defined())
        f.measurementError = f.alpha;
    else if (!f.deviation.defined())
        f.measurementError = f.deviation;
    else
        f.measurementError = Figure::of(f.deviation.value * std::sqrt(1 - f.alpha.value));
    return f;
}

StudentGroups groupsOf(std::vector<long long> totals) {
    StudentGroups g;
    const long long n = static_cast<long long>(totals.size());
    if (n == 0)
        return g;
    // Rounds up, so a few students still make a group: at 30 percent, 11 students would give (330
    // + 99) / 100 = 4.
    g.size = static_cast<int>((groupPercent * n + 99) / 100);
    std::sort(totals.begin(), totals.end());
    const long long lowerTo = totals[g.size - 1];
    const long long upperFrom = totals[n - g.size];
    g.lowerTo = {lowerTo};
    g.upperFrom = {upperFrom};
    // When the limits meet, the groups do not differ: totals 1 2 2 2 3 with size 2 have both
    // limits at 2.
    g.overlap = upperFrom <= lowerTo;
    // Ties at a limit all belong to the group, so it may exceed `size`: with 1 2 2 5 6 and size 2,
    // three students are at or below 2. Later divisions therefore use these counts.
    for (long long t : totals) {
        g.lower += t <= lowerTo;
        g.upper += t >= upperFrom;
    }
    return g;
}

// What the second pass over the students gathers per question: the groups' score sums and
// option counts, and the upper group's counts per variant.
struct GroupSums {
    // Zeroed here because gatherGroups only adds.
    std::array<long long, largestQuestionCount> upper{}, lower{};
    std::array<OptionCounts, largestQuestionCount> upperCounts{}, lowerCounts{}, allCounts{};
    std::array<std::array<OptionCounts, largestQuestionCount>, variantCount> upperByVariant{};
};

// Made for a single run: gather appends to the students and sums, so a second call would count
// them twice. The remaining steps only read what it left.
class Analysis {
  public:
    Analysis(const AnswerKey& key, const ExamResults& results);
    ItemAnalysis run();

  private:
    void gather();
    void gatherGroups(GroupSums& sums) const;
    QuestionAnalysis question(int q, const GroupSums& sums, double itemSpreads) const;
    void correlate(QuestionAnalysis& a, int q, double itemSpreads) const;
    void discriminate(QuestionAnalysis& a, int q, const GroupSums& sums) const;
    Options upperDrawn(int q, const GroupSums& sums) const;
    void flag(QuestionAnalysis& a) const;

    // Held by reference, so key and results must live as long as the analysis.
    const AnswerKey& key_;
    const ExamResults& results_;
    const int questions_;
    // students_ points into these tables, so they must not change once gather has begun.
    std::array<std::optional<Positions>, variantCount> positions_;
    std::vector<bool> counted_;
    std::vector<Student> students_;
    std::vector<long long> totals_;
    std::array<Moments, variantCount> byVariant_{};
    std::array<std::vector<long long>, variantCount> variantTotals_;
    Moments all_;
    StudentGroups groups_;
};

Analysis::Analysis(const AnswerKey& key, const ExamResults& results)
    : key_(key), results_(results), questions_(key.questionCount), positions_(positionsOf(key)) {
    // Cancellation is read from the first variant with a key, which relies on a question being
    // cancelled in every variant or in none.
    const VariantKey* first = nullptr;
    for (int v = 0; v < variantCount && first == nullptr; ++v)
        first = key.variant(v);
    counted_.assign(questions_, true);
    if (first != nullptr) {
        for (const KeyQuestion& kq : first->questions)
            counted_[kq.examQuestion - 1] = !kq.cancelled;
    }
}

void Analysis::gather() {
    for (const ResultRow& row : results_.rows) {
        // analysed must come first, since it makes sure the row has a variant before that is
        // dereferenced.
        if (!analysed(row) || !positions_[*row.variant])
            continue;
        const Student s{&row, &*positions_[*row.variant], *row.variant};
        students_.push_back(s);
        totals_.push_back(s.total());
        variantTotals_[s.variant].push_back(s.total());
        byVariant_[s.variant].add(scoresOf(s, questions_), counted_);
    }
    for (const Moments& m : byVariant_)
        all_ += m;
    // The limits need the totals of all students, which is why the groups' answers wait for a
    // second pass.
    groups_ = groupsOf(totals_);
}

void Analysis::gatherGroups(GroupSums& sums) const {
    for (const Student& s : students_) {
        // Where the limits meet, a student can fall into both groups; the figures that compare the
        // groups are then withheld.
        const bool upper = s.total() >= groups_.upperFrom.units;
        const bool lower = s.total() <= groups_.lowerTo.units;
        for (int q = 0; q < questions_; ++q) {
            const QuestionResult& r = s.at(q);
            count(sums.allCounts[q], r.answer);
            if (upper) {
                sums.upper[q] += s.points(q);
                count(sums.upperCounts[q], r.answer);
                count(sums.upperByVariant[s.variant][q], r.answer);
            }
            if (lower) {
                sums.lower[q] += s.points(q);
                count(sums.lowerCounts[q], r.answer);
            }
        }
    }
}

void Analysis::correlate(QuestionAnalysis& a, int q, double itemSpreads) const {
    const Moments& m = all_;
    const Wide item = m.itemSpread(q);
    // The spread of the total without this question: var(X - x) = var X - 2 cov(x, X) + var x.
    // Leaving it in would let the question correlate with itself.
    const Wide rest = m.totalSpread() - 2 * m.itemWithTotal(q) + item;
    const Undefined few = m.n == 0 ? Undefined::noStudents : Undefined::oneStudent;
    if (m.n < 2) {
        a.correlation = a.alphaWithout = Figure::none(few);
        return;
    }
    // The order decides the reason given: noVariance must win, because flag looks for it. For
    // students (1, 1) and (3, 3) item is 4, rest 16 - 16 + 4 = 4 and the covariance 8 - 4 = 4, so
    // the correlation is 4 / sqrt(16) = 1.
    if (item == 0)
        a.correlation = Figure::none(Undefined::noVariance);
    else if (rest == 0)
        a.correlation = Figure::none(Undefined::noSpreadOfTotal);
    else
        a.correlation = Figure::of(toDouble(m.itemWithTotal(q) - item) /
                                   std::sqrt(toDouble(item) * toDouble(rest)));
    // One fewer because this question is left out; it was counted, as cancelled ones do not get
    // here.
    const int k = static_cast<int>(std::count(counted_.begin(), counted_.end(), true)) - 1;
    a.alphaWithout = alphaOf(m.n, k, itemSpreads - toDouble(item), toDouble(rest));
}

void Analysis::discriminate(QuestionAnalysis& a, int q, const GroupSums& sums) const {
    const double points = static_cast<double>(a.points.units);
    if (students_.empty()) {
        a.difficulty = a.discrimination = Figure::none(Undefined::noStudents);
        return;
    }
    // A question worth nothing has no share of points, and the divisions below would be by zero.
    if (a.points.units == 0) {
        a.difficulty = a.discrimination = Figure::none(Undefined::noPoints);
        return;
    }
    // The mean share of the points won, so a high value means an easy question: 6 units among 4
    // students on a question worth 2 give 6 / 4 / 2 = 0.75.
    a.difficulty = Figure::of(toDouble(all_.s1[q]) / static_cast<double>(all_.n) / points);
    // Discrimination is the upper group's mean share less the lower group's, so shares of 0.9 and
    // 0.4 give 0.5.
    if (students_.size() < 2)
        a.discrimination = Figure::none(Undefined::oneStudent);
    else if (groups_.overlap)
        a.discrimination = Figure::none(Undefined::groupsOverlap);
    else
        a.discrimination = Figure::of(static_cast<double>(sums.upper[q]) / groups_.upper / points -
                                      static_cast<double>(sums.lower[q]) / groups_.lower / points);
}

// The wrong options that the upper group chose more often than a right one, counted over the
// variants that share the question's right options.
Options Analysis::upperDrawn(int q, const GroupSums& sums) const {
    // Counts are pooled per set of right options, as a letter can be right on one variant and
    // wrong on another.
    std::map<Options, OptionCounts> byKey;
    for (int v = 0; v < variantCount; ++v) {
        if (!positions_[v])
            continue;
        const Options correct = key_.variant(v)->questions[(*positions_[v])[q]].correct;
        OptionCounts& c = byKey[correct];
        for (int o = 0; o < optionCount; ++o)
            c.options[o] += sums.upperByVariant[v][q].options[o];
    }
    Options drawn = 0;
    for (const auto& [correct, c] : byKey) {
        // Without a right option there is nothing to compare the wrong ones with.
        if (correct == 0)
            continue;
        // -1 means no right option seen yet; then the least chosen one sets the bar. With A and C
        // right, chosen 7 and 3 times, B chosen 4 times is drawn, while 3 times would not be
        // enough.
        int leastRight = -1;
        for (int o = 0; o < optionCount; ++o) {
            if ((correct >> o) & 1)
                leastRight = leastRight < 0 ? c.options[o] : std::min(leastRight, c.options[o]);
        }
        for (int o = 0; o < optionCount; ++o) {
            if (!((correct >> o) & 1) && c.options[o] > leastRight)
                drawn |= static_cast<Options>(1u << o);
        }
    }
    return drawn;
}

void Analysis::flag(QuestionAnalysis& a) const {
    auto& f = a.flags;
    // A cancelled question gets this flag alone, as its figures are undefined.
    if (a.cancelled) {
        f.push_back(QuestionFlag::cancelled);
        return;
    }
    // Has to precede the discrimination check, which looks for this flag: equal scores give a
    // discrimination of 0, and that would be reported a second time as low.
    if (a.correlation.undefined == Undefined::noVariance)
        f.push_back(QuestionFlag::sameForEveryone);
    if (a.discrimination.defined() && a.discrimination.value < lowDiscriminationBelow &&
        !a.flagged(QuestionFlag::sameForEveryone))
        f.push_back(QuestionFlag::lowDiscrimination);
    if (a.correlation.defined() && a.correlation.value < lowDiscriminationBelow)
        f.push_back(QuestionFlag::lowCorrelation);
    if (a.upperDrawn != 0)
        f.push_back(QuestionFlag::upperPrefersWrong);
    if (a.difficulty.defined() && a.difficulty.value > veryEasyAbove)
        f.push_back(QuestionFlag::veryEasy);
    if (a.difficulty.defined() && a.difficulty.value < veryHardBelow)
        f.push_back(QuestionFlag::veryHard);
}

QuestionAnalysis Analysis::question(int q, const GroupSums& sums, double itemSpreads) const {
    QuestionAnalysis a;
    a.question = q + 1;
    a.cancelled = !counted_[q];
    for (int v = 0; v < variantCount; ++v) {
        if (!positions_[v])
            continue;
        const KeyQuestion& kq = key_.variant(v)->questions[(*positions_[v])[q]];
        // The last variant with a key sets the points, so they must agree between variants.
        // discriminate divides by them, so this loop comes first.
        a.points = kq.points;
        a.key.push_back({v, kq.correct});
    }
    a.all = sums.allCounts[q];
    a.upper = sums.upperCounts[q];
    a.lower = sums.lowerCounts[q];
    if (a.cancelled) {
        a.difficulty = a.discrimination = a.correlation = a.alphaWithout =
            Figure::none(Undefined::cancelled);
    } else {
        discriminate(a, q, sums);
        correlate(a, q, itemSpreads);
        // Preferences of the upper group mean something only when it is distinct from the lower
        // one.
        if (!groups_.overlap && students_.size() >= 2)
            a.upperDrawn = upperDrawn(q, sums);
    }
    // Comes last because the flags are drawn from the figures above.
    flag(a);
    return a;
}

ItemAnalysis Analysis::run() {
    gather();
    GroupSums sums;
    gatherGroups(sums);
    ItemAnalysis analysis;
    analysis.groups = groups_;
    analysis.exam = testFigures(all_, totals_, counted_);
    // Summed once for the exam; correlate subtracts a question's own spread to get alpha without
    // it.
    const double itemSpreads = itemSpreadsOf(all_, counted_);
    for (int q = 0; q < questions_; ++q)
        analysis.questions.push_back(question(q, sums, itemSpreads));
    for (int v = 0; v < variantCount; ++v) {
        // A variant with a key but no students is still listed, its figures undefined for want of
        // students.
        if (positions_[v])
            analysis.variants.push_back(
                {v, testFigures(byVariant_[v], variantTotals_[v], counted_)});
    }
    return analysis;
}

}  // namespace

bool QuestionAnalysis::flagged(QuestionFlag flag) const {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

bool QuestionAnalysis::sameKeyInEveryVariant() const {
    // With an empty key all_of is true without calling the predicate, so front() is not touched.
    return std::all_of(key.begin(), key.end(),
                       [&](const VariantOptions& k) { return k.correct == key.front().correct; });
}

// Asking for all three leaves out duplicate and unassigned sheets, which have a score but no
// grade, and absent students, who may have a grade but have no score.
bool analysed(const ResultRow& row) {
    return row.score && row.grade && row.variant;
}

ItemAnalysis analyseItems(const AnswerKey& key, const ExamResults& results) {
    return Analysis(key, results).run();
}

}  // namespace scoring
