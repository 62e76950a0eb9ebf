/*
 * Hands out ids in two passes, first by equal text at the same index, then by text through queues
 * of the saved positions left over. Between the passes an id of 0 marks an entry still open.
 */
#include "app/history/pair_matching.h"

#include <deque>
#include <unordered_map>

namespace history {

PairMatch MatchPairs(const std::vector<SavedPair>& saved, const std::vector<std::string>& meanings,
                     LessonHistory& history) {
  PairMatch match;
  match.ids.assign(meanings.size(), 0);
  std::vector<bool> used(saved.size(), false);
  for (std::size_t i = 0; i < meanings.size() && i < saved.size(); ++i) {
    if (saved[i].meanings != meanings[i]) continue;
    match.ids[i] = saved[i].id;
    used[i] = true;
    ++match.byPosition;
  }
  if (match.byPosition == static_cast<int>(meanings.size())) return match;

  std::unordered_map<std::string, std::deque<std::size_t>> unusedByText;
  for (std::size_t s = 0; s < saved.size(); ++s)
    if (!used[s]) unusedByText[saved[s].meanings].push_back(s);
  for (std::size_t i = 0; i < meanings.size(); ++i) {
    if (match.ids[i] != 0) continue;
    auto found = unusedByText.find(meanings[i]);
    if (found != unusedByText.end() && !found->second.empty()) {
      match.ids[i] = saved[found->second.front()].id;
      // Each saved pair is given out once. Saved a, a against b, a, a: entry 1 matches by
      // position, entry 2 takes saved pair 0, entry 0 gets a new id.
      found->second.pop_front();
      ++match.byText;
    } else {
      match.ids[i] = history.NewPairId();
      ++match.fresh;
    }
  }
  return match;
}

}  // namespace history
