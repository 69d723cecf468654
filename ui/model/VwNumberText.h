// Numbers as the user interface shows and reads them: the shortest text that reads back exactly, read
// in the C locale whatever the user's locale, refusing non-finite values and trailing junk.
#pragma once

#include <cstdint>
#include <string>

std::wstring VwFormatReal(double value);
// Components separated by one blank.
std::wstring VwFormatReals(const double* values, int count);

bool VwParseInt32(const std::wstring& text, int32_t& value);
bool VwParseReal(const std::wstring& text, double& value);

// Reads up to max finite numbers separated by white space into values; the count read, or -1 when the
// text holds no number, more than max numbers or anything else.
int VwParseReals(const std::wstring& text, double* values, int max);

std::wstring VwTrim(const std::wstring& text);
