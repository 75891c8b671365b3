#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Makes a realistic HTML document of about `bytes` bytes (CR LF line breaks):
// tables, links with attributes, entities, comments and accented text.
// The same seed always gives the same document.
std::string GenerateHtmlDocument(std::size_t bytes, std::uint32_t seed = 1);

// Document sizes the benchmarks run over: 1 MB, 10 MB and 50 MB, or one
// small document when the program was started with --smoke.
const std::size_t* BenchSizes(std::size_t& count);
bool BenchSmokeRun();

// The document of `bytes` bytes, generated once per run and kept.
const std::string& CachedHtmlDocument(std::size_t bytes);
