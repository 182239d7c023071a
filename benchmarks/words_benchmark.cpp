// Budgets: a word list ready in 20 ms, a lookup in 50 ns, a veteran's profile serialised in 2 ms.
#include <benchmark/benchmark.h>

#include "data/package/asset_format.h"
#include "data/package/package_layout.h"
#include "data/words/corpus_data.h"
#include "engine/core/packaged.h"
#include "foundation/utilities/lists.h"
#include "support/data/test_profile.h"

namespace lorvane::data {
namespace {

CorpusDataWithBaseWords ReadWordList(Language language) {
  return DecodeAsset<CorpusDataWithBaseWords>(ReadWholeFile(PackagedFolder() / WordListPath(language)));
}

// The benchmark's argument is an index into PackagedLanguages; one out of range throws. The label
// puts the language's name beside the result.
Language LanguageOf(benchmark::State& state) {
  const Language language = PackagedLanguages.at(state.range(0));
  state.SetLabel(std::string(LanguageName(language)));
  return language;
}

// The file is read and decoded again in each iteration, so the time covers everything from the
// file to the finished corpus.
void WordListReady(benchmark::State& state) {
  const Language language = LanguageOf(state);
  for (auto _ : state) benchmark::DoNotOptimize(ReadWordList(language).GetCorpusWithBaseWords());
}
// DenseRange includes its upper end, hence the size less one.
BENCHMARK(WordListReady)->DenseRange(0, PackagedLanguages.size() - 1)->Unit(benchmark::kMillisecond);

// Half hits and half misses, in no order, so that the cache gives little help.
void WordLookup(benchmark::State& state) {
  const CorpusDataWithBaseWords list = ReadWordList(LanguageOf(state));
  const std::shared_ptr<const ICorpus> corpus = list.GetCorpus();
  // A fixed seed gives the same misses and the same order on every run, so results can be
  // compared.
  Random random(1);
  CodedWordList traced;
  for (const std::uint64_t word : list.words) {
    traced.emplace_back(word);
    traced.push_back(CodedWord::GetRandom(random));
  }
  Shuffle(traced, random);

  // Each lookup counts as one iteration, so the reported time is that of a single lookup: a list
  // of 10 words makes a batch of 20. The loop's own bookkeeping is paid once a batch.
  while (state.KeepRunningBatch(std::ssize(traced))) {
    for (const CodedWord word : traced) benchmark::DoNotOptimize(corpus->Contains(word));
  }
}
BENCHMARK(WordLookup)->DenseRange(0, PackagedLanguages.size() - 1);

void SerialiseProfileWith20000Words(benchmark::State& state) {
  TestProfile profile;
  Random random(1);
  // A set drops duplicates, so the filling goes on until there are 20,000 different words.
  CodedWordSet found;
  while (found.size() < 20'000) found.insert(CodedWord::GetRandom(random));

  for (auto _ : state) {
    profile->SetFoundCodedWordsData(Language::En, found);
    benchmark::DoNotOptimize(profile->GetJsonData());
  }
}
BENCHMARK(SerialiseProfileWith20000Words)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lorvane::data
