// Record-level check of B-rep text files, following the kernel's reader section by section.

#include "geom/VBrepSectionCheck.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Ostrel {

namespace {

// Curves and surfaces wrapped in trimmed, offset, extruded or revolved ones; real files nest a few levels,
// the kernel's recursive reader overflows its stack some thousands down.
constexpr int kMaxNesting = 100;
// Items of one composite location (one per level of nested placement), and the work of composing them,
// per byte of the file: the kernel composes by recursion and in quadratic time.
constexpr std::size_t kMaxLocationItems = 1000;
constexpr std::int64_t kLocationWorkPerByte = 64;
// Reals, the longest tokens, take at most 24 characters as the kernel writes them.
constexpr std::size_t kLongestToken = 64;

const char* const kVersions[] = {"CASCADE Topology V1, (c) Matra-Datavision",
                                 "CASCADE Topology V2, (c) Matra-Datavision", "CASCADE Topology V3, (c) Open Cascade"};

// Whitespace-separated tokens, as the kernel's stream extraction sees them, with the bytes left after each.
class Tokens {
public:
    Tokens(std::istream& in, std::int64_t size) : m_buffer(in.rdbuf()), m_size(size), m_chunk(1 << 16) {}

    // Kernel's version line; false when the stream has none.
    bool SkipToVersion(bool& version3)
    {
        std::string line;
        while (ReadLine(line)) {
            // Compared as the kernel compares it: as a C string, without trailing line ends.
            line.resize(std::min(line.size(), line.find('\0')));
            while (line.size() > 2 && line.back() == '\r')
                line.pop_back();
            for (const char* version : kVersions) {
                if (line == version) {
                    version3 = version == kVersions[2];
                    return true;
                }
            }
        }
        return false;
    }

    // The next token; false at the end of the stream, and for a token longer than any genuine one (the
    // kernel would split one of 256 characters and more in two, and so read other records than this walk).
    bool Next(std::string& token)
    {
        token.clear();
        int c = Get();
        while (IsSpace(c))
            c = Get();
        while (c != EOF && !IsSpace(c)) {
            if (token.size() == kLongestToken)
                return false;
            token.push_back(static_cast<char>(c));
            c = Get();
        }
        return !token.empty();
    }

    // Passes over values whose text does not matter here (reals, flags the kernel reads as words).
    bool Skip(std::int64_t count)
    {
        for (std::int64_t i = 0; i < count; ++i) {
            int c = Get();
            while (IsSpace(c))
                c = Get();
            std::size_t length = 0;
            for (; c != EOF && !IsSpace(c); c = Get()) {
                if (++length > kLongestToken)
                    return false;
            }
            if (length == 0)
                return false;
        }
        return true;
    }

    // An integer token the kernel can hold in its int.
    bool Int(std::int64_t& value)
    {
        std::string token;
        if (!Next(token) || token.size() > 11)
            return false;
        std::size_t i = token[0] == '-' ? 1 : 0;
        if (i == token.size())
            return false;
        value = 0;
        for (; i < token.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(token[i])))
                return false;
            value = value * 10 + (token[i] - '0');
        }
        if (token[0] == '-')
            value = -value;
        return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    }

    // A count of records or values, each at least one character and a separator in the rest of the stream.
    bool Count(std::int64_t& count) { return Int(count) && count >= 0 && count <= Left() / 2; }

    // count groups of `each` values; refused at once when the rest of the stream cannot hold them.
    bool SkipGroups(std::int64_t count, std::int64_t each)
    {
        return count >= 0 && (each == 0 || count <= Left() / 2 / each) && Skip(count * each);
    }

    bool Expect(const char* word)
    {
        std::string token;
        return Next(token) && token == word;
    }

    std::int64_t Left() const { return m_size - m_read; }

private:
    // The white space of the kernel's stream extraction in the C locale.
    static bool IsSpace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

    int Get()
    {
        if (m_next == m_filled) {
            m_filled = std::max<std::streamsize>(0, m_buffer->sgetn(m_chunk.data(), m_chunk.size()));
            m_next = 0;
            if (m_filled == 0)
                return EOF;
        }
        ++m_read;
        return static_cast<unsigned char>(m_chunk[m_next++]);
    }

    bool ReadLine(std::string& line)
    {
        line.clear();
        int c = Get();
        if (c == EOF)
            return false;
        while (c != EOF && c != '\n') {
            if (line.size() < 128)
                line.push_back(static_cast<char>(c));
            c = Get();
        }
        return true;
    }

    std::streambuf* m_buffer;
    std::int64_t m_size;
    std::int64_t m_read = 0;
    std::vector<char> m_chunk;
    std::streamsize m_next = 0;
    std::streamsize m_filled = 0;
};

// A section header: its name, then a record count that the rest of the stream can hold. A negative count
// reads no records, as in the kernel.
bool Section(Tokens& tokens, const char* name, std::int64_t& count)
{
    if (!tokens.Expect(name) || !tokens.Int(count))
        return false;
    if (count < 0)
        count = 0;
    return count <= tokens.Left() / 2;
}

// One curve record of dimension 2 or 3; trimmed and offset curves are followed to the curve they wrap, with
// the nesting of an enclosing surface counted in `depth`.
bool Curve(Tokens& tokens, int dim, int depth = 0)
{
    for (; depth < kMaxNesting; ++depth) {
        std::int64_t type = 0;
        std::int64_t rational = 0;
        std::int64_t periodic = 0;
        std::int64_t degree = 0;
        std::int64_t poles = 0;
        std::int64_t knots = 0;
        if (!tokens.Int(type))
            return false;
        const std::int64_t frame = dim == 3 ? 12 : 6;  // an origin and two or three axes
        switch (type) {
        case 1: return tokens.Skip(2 * dim);                    // line
        case 2: case 4: return tokens.Skip(frame + 1);           // circle, parabola
        case 3: case 5: return tokens.Skip(frame + 2);           // ellipse, hyperbola
        case 6:                                                   // Bezier
            return tokens.Int(rational) && tokens.Count(degree) &&
                   tokens.SkipGroups(degree + 1, dim + (rational ? 1 : 0));
        case 7:                                                   // B-spline
            return tokens.Int(rational) && tokens.Int(periodic) && tokens.Int(degree) && tokens.Count(poles) &&
                   tokens.Count(knots) && tokens.SkipGroups(poles, dim + (rational ? 1 : 0)) &&
                   tokens.SkipGroups(knots, 2);
        case 8:                                                   // trimmed
            if (!tokens.Skip(2))
                return false;
            break;
        case 9:                                                   // offset
            if (!tokens.Skip(dim == 3 ? 4 : 1))
                return false;
            break;
        default: return false;
        }
    }
    return false;
}

// One surface record; trimmed and offset surfaces are followed to the surface they wrap.
bool Surface(Tokens& tokens)
{
    for (int depth = 0; depth < kMaxNesting; ++depth) {
        std::int64_t type = 0;
        std::int64_t flags = 0;
        std::int64_t uRational = 0;
        std::int64_t vRational = 0;
        std::int64_t uDegree = 0;
        std::int64_t vDegree = 0;
        std::int64_t uPoles = 0;
        std::int64_t vPoles = 0;
        std::int64_t uKnots = 0;
        std::int64_t vKnots = 0;
        if (!tokens.Int(type))
            return false;
        switch (type) {
        case 1: return tokens.Skip(12);                     // plane
        case 2: case 4: return tokens.Skip(13);             // cylinder, sphere
        case 3: case 5: return tokens.Skip(14);             // cone, torus
        case 6: return tokens.Skip(3) && Curve(tokens, 3, depth + 1);  // extrusion of a curve
        case 7: return tokens.Skip(6) && Curve(tokens, 3, depth + 1);  // revolution of a curve
        case 8:                                             // Bezier: the poles are (uDegree + 1) x (vDegree + 1)
            if (!tokens.Int(uRational) || !tokens.Int(vRational) || !tokens.Count(uDegree) || !tokens.Count(vDegree))
                return false;
            uPoles = uDegree + 1;
            vPoles = vDegree + 1;
            break;
        case 9:                                             // B-spline
            if (!tokens.Int(uRational) || !tokens.Int(vRational) || !tokens.Int(flags) || !tokens.Int(flags) ||
                !tokens.Int(uDegree) || !tokens.Int(vDegree) || !tokens.Count(uPoles) || !tokens.Count(vPoles) ||
                !tokens.Count(uKnots) || !tokens.Count(vKnots))
                return false;
            break;
        case 10:                                            // trimmed
            if (!tokens.Skip(4))
                return false;
            continue;
        case 11:                                            // offset
            if (!tokens.Skip(1))
                return false;
            continue;
        default: return false;
        }
        // The kernel allocates the whole pole grid before it reads a pole.
        if (vPoles > 0 && uPoles > tokens.Left() / vPoles)
            return false;
        return tokens.SkipGroups(uPoles * vPoles, (uRational || vRational) ? 4 : 3) &&
               tokens.SkipGroups(uKnots + vKnots, 2);
    }
    return false;
}

// The kernel's table of locations: a record is a matrix (a new elementary location) or a product of powers
// of earlier ones, which joins the table unless it is the identity or equals an entry already there. Only
// elementary entries are ever raised to a power by the kernel's own writer; a composite one would be raised
// by recursion as deep as the power.
bool Locations(Tokens& tokens)
{
    using Items = std::vector<std::pair<std::int64_t, std::int64_t>>;  // (elementary location, power)
    std::int64_t count = 0;
    if (!Section(tokens, "Locations", count))
        return false;
    std::vector<Items> table;
    std::map<Items, std::size_t> known;
    std::int64_t work = 0;
    const std::int64_t budget = tokens.Left() * kLocationWorkPerByte;
    for (std::int64_t record = 0; record < count; ++record) {
        std::int64_t type = 0;
        if (!tokens.Int(type))
            return false;
        Items items;
        if (type == 1) {
            if (!tokens.Skip(12))
                return false;
            items.emplace_back(record, 1);
        } else if (type == 2) {
            std::int64_t index = 0;
            std::int64_t power = 0;
            while (tokens.Int(index) && index != 0) {
                if (!tokens.Int(power) || index < 1 || index > static_cast<std::int64_t>(table.size()) ||
                    table[index - 1].size() != 1)
                    return false;
                if (power == 0)
                    continue;
                const std::pair<std::int64_t, std::int64_t> item(table[index - 1][0].first,
                                                                 table[index - 1][0].second * power);
                // The kernel merges a factor into the neighbour of the same elementary location.
                if (!items.empty() && items.back().first == item.first) {
                    items.back().second += item.second;
                    if (items.back().second == 0)
                        items.pop_back();
                } else {
                    items.push_back(item);
                }
                work += static_cast<std::int64_t>(items.size());
                if (items.size() > kMaxLocationItems || work > budget)
                    return false;
            }
            if (index != 0)
                return false;
        } else {
            return false;
        }
        if (!items.empty() && known.emplace(items, table.size()).second)
            table.push_back(std::move(items));
    }
    return true;
}

// A section header, then each of its records through `record`.
template <class Record>
bool Records(Tokens& tokens, const char* name, Record record)
{
    std::int64_t count = 0;
    if (!Section(tokens, name, count))
        return false;
    for (std::int64_t i = 0; i < count; ++i) {
        if (!record())
            return false;
    }
    return true;
}

bool Polygon3D(Tokens& tokens)
{
    std::int64_t nodes = 0;
    std::int64_t parameters = 0;
    return tokens.Count(nodes) && tokens.Int(parameters) && tokens.Skip(1) && tokens.SkipGroups(nodes, 3) &&
           tokens.SkipGroups(parameters ? nodes : 0, 1);
}

// The node indices of edge polygons point into face triangulations, which come later in the file.
bool PolygonOnTriangulation(Tokens& tokens, std::int64_t& largestIndex)
{
    std::int64_t nodes = 0;
    std::int64_t parameters = 0;
    if (!tokens.Count(nodes))
        return false;
    for (std::int64_t j = 0; j < nodes; ++j) {
        std::int64_t index = 0;
        if (!tokens.Int(index) || index < 1)
            return false;
        largestIndex = std::max(largestIndex, index);
    }
    return tokens.Skip(2) && tokens.Int(parameters) && tokens.SkipGroups(parameters ? nodes : 0, 1);
}

bool Triangulation(Tokens& tokens, bool version3, std::int64_t& largestNodes)
{
    std::int64_t nodes = 0;
    std::int64_t triangles = 0;
    std::int64_t uv = 0;
    std::int64_t normals = 0;
    if (!tokens.Count(nodes) || !tokens.Count(triangles) || !tokens.Int(uv) || (version3 && !tokens.Int(normals)) ||
        !tokens.Skip(1) || !tokens.SkipGroups(nodes, 3) || !tokens.SkipGroups(uv ? nodes : 0, 2) ||
        triangles > tokens.Left() / 6)
        return false;
    // The kernel stores the node indices of triangles unchecked: a bad one would surface only when the face
    // is drawn, as a failed tessellation of a model that seemed to load.
    for (std::int64_t j = 0; j < 3 * triangles; ++j) {
        std::int64_t index = 0;
        if (!tokens.Int(index) || index < 1 || index > nodes)
            return false;
    }
    largestNodes = std::max(largestNodes, nodes);
    return tokens.SkipGroups(normals ? nodes : 0, 3);
}

}  // namespace

bool BrepCountsFit(std::istream& in)
{
    in.clear();
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0);
    bool fits = size >= 0;
    if (fits) {
        Tokens tokens(in, size);
        bool version3 = false;
        // Without its version line the kernel reads nothing either.
        fits = tokens.SkipToVersion(version3);
        if (fits) {
            std::int64_t largestIndex = 0;
            std::int64_t largestNodes = 0;
            std::int64_t shapes = 0;
            fits = Locations(tokens) && Records(tokens, "Curve2ds", [&] { return Curve(tokens, 2); }) &&
                   Records(tokens, "Curves", [&] { return Curve(tokens, 3); }) &&
                   Records(tokens, "Polygon3D", [&] { return Polygon3D(tokens); }) &&
                   Records(tokens, "PolygonOnTriangulations",
                           [&] { return PolygonOnTriangulation(tokens, largestIndex); }) &&
                   Records(tokens, "Surfaces", [&] { return Surface(tokens); }) &&
                   Records(tokens, "Triangulations", [&] { return Triangulation(tokens, version3, largestNodes); }) &&
                   largestIndex <= largestNodes &&
                   Section(tokens, "TShapes", shapes);
        }
    }
    in.clear();
    in.seekg(0);
    return fits;
}

}  // namespace Ostrel
