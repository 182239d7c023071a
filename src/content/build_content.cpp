/*
 * Builds the languages in parallel and checks the result. The frequency tables are read once and
 * shared by all workers, each language is checked alone in BuildOne, and the hashes are compared
 * over all languages at the end.
 */
#include "content/build_content.h"

#include <algorithm>
#include <atomic>
#include <future>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "content/content_error.h"
#include "content/validation/content_rules.h"

namespace lorvane::content {
namespace {

void Require(const Faults& faults) {
  // Joins all faults into one message, so a single run shows everything to mend.
  if (!faults.empty()) throw ContentError(fmt::format("{}", fmt::join(faults, "\n")));
}

LanguageContent BuildOne(data::Language language, const BuildOptions& options,
                         const FrequencyTables& frequencies) {
  try {
    const auto sources =
        ReadLanguageSources(language, SystemSources(options.SystemPrefix), options.ListsFolder, frequencies);
    auto content = BuildLanguageContent(sources, frequencies);
    Require(CheckLanguage(content));
    return content;
  } catch (const ContentError& error) {
    // Adds the language, which the inner message may not name.
    throw ContentError(fmt::format("{}: {}", data::LanguageName(language), error.what()));
  }
}

}  // namespace

std::vector<LanguageContent> BuildContent(std::span<const data::Language> languages,
                                          const BuildOptions& options) {
  const auto frequencies = ReadFrequencies(SystemSources(options.SystemPrefix));
  std::vector<LanguageContent> contents(languages.size());
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    // Each index is handed out once, so no two workers write the same element and contents needs
    // no lock.
    for (auto i = next++; i < languages.size(); i = next++)
      contents[i] = BuildOne(languages[i], options, frequencies);
  };

  // Zero threads would build nothing and return empty contents.
  std::vector<std::future<void>> workers(std::max(options.Threads, 1U));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  // Rethrows a worker's error. The remaining futures then wait for their threads as they are
  // destroyed, before the locals those threads use.
  for (auto& worker : workers) worker.get();

  Require(CheckHashes(contents));
  return contents;
}

}  // namespace lorvane::content
