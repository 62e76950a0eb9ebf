/*
 * Collects the questions due at a given moment, runs them without a box question, and words the
 * message for when there are none. LearnDueVocabulary reads the clock once and passes that moment
 * to both the collection and the message, so both work from the same time. The due list is taken
 * for both directions before the menu opens and is cut down to the chosen ones afterwards.
 */
#include "app/learning/due_run.h"

#include "app/history/due_reviews.h"
#include "app/learning/learning_menu.h"
#include "app/learning/learning_run.h"
#include "app/lesson.h"
#include "app/lesson_history/current_history.h"
#include "framework/core/display.h"
#include "framework/core/text.h"
#include "framework/core/windows.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/cp437.h"

namespace {

// The console's clock, which also times the answers.
history::Seconds NowSeconds() { return platform::Current().Now().seconds; }

}  // namespace

std::vector<Question> DueQuestions(AskedDirections directions, history::Seconds now) {
  const std::vector<history::PairState> pairs = CurrentPairStates();
  const history::LocalDays days = SystemLocalDays();
  std::vector<Question> questions;
  for (Direction d : {Direction::kFirst, Direction::kSecond}) {
    if (!Asks(directions, d)) continue;
    // DueNow's positions count from 0 and entries from 1, so position 0 becomes entry 1.
    for (int position : history::DueNow(pairs, CurrentHistory(), days, now, Number(d)))
      questions.push_back({static_cast<std::int16_t>(position + 1), d});
  }
  return questions;
}

int DueCountNow() { return static_cast<int>(DueQuestions(AskedDirections::kBoth, NowSeconds()).size()); }

std::string NothingDueText(std::optional<history::Seconds> next, history::Seconds now,
                           const history::LocalDays& days) {
  // Due already, though not in the directions chosen.
  if (next && *next <= now)
    return "In der gewählten Richtung ist\\zur Zeit keine Vokabel fällig.\\Bitte Taste drücken.\\"_cp;
  std::string text = "Zur Zeit ist keine Vokabel\\fällig.\\"_cp;
  if (next) {
    const history::Day day = days.DayOf(*next);
    // Calendar days are compared, not spans: at 23:30 a pair due at 00:15 gets a date, not a time.
    if (day == days.DayOf(now)) {
      // A time 52500 seconds into the day gives 52500 / 3600 = 14 and 875 % 60 = 35, shown as
      // 14:35.
      const history::Seconds intoDay = *next - days.StartOf(day);
      text += "Die nächste ist heute um\\"_cp + TwoDigits(static_cast<int>(intoDay / 3600)) + ":" +
              TwoDigits(static_cast<int>(intoDay / 60 % 60)) + " Uhr fällig.\\"_cp;
    } else {
      const platform::Date date = platform::LocalDate({*next, 0});
      text += "Die nächste ist am "_cp + TwoDigits(date.day) + "." + TwoDigits(date.month) + "." +
              std::to_string(date.year) + "\\fällig.\\"_cp;
    }
  }
  return text + "Bitte Taste drücken.\\"_cp;
}

void LearnDueVocabulary() {
  const history::Seconds now = NowSeconds();
  auto nothingDue = [now] {
    const history::LocalDays days = SystemLocalDays();
    ShowMessageAndWait(
        "Fällige Vokabeln lernen:\\"_cp +
        NothingDueText(history::NextDue(CurrentPairStates(), CurrentHistory(), days, now), now, days));
  };
  // The due questions of both directions, then those of the directions chosen.
  std::vector<Question> due = DueQuestions(AskedDirections::kBoth, now);
  if (due.empty()) {
    nothingDue();
    return;
  }
  // This path bypasses LearningMenu, so it seeds the generator itself before the first draw.
  SeedLearningRandom(platform::Current().TimeOfDaySeed());
  const std::optional<RunChoice> choice = ChooseRun();
  if (!choice) return;
  LearningRun run(choice->directions, choice->practice);
  // RunOver does not check this itself, unlike Run.
  if (!run.PracticeFits()) return;
  std::erase_if(due, [&choice](const Question& q) { return !Asks(choice->directions, q.direction); });
  if (due.empty()) {
    nothingDue();
    return;
  }
  // Over refills the lesson's question lists, replacing what an earlier run left there.
  QuestionOrder order = QuestionOrder::Over(*gLesson.QuestionLists, due, choice->directions);
  run.RunOver(order);
}
