/*
 * Turns polygons and polylines into vertices and indices appended to a Mesh, so several shapes can
 * go out together. Both tessellators first copy their input through clean into the mesh's scratch
 * buffers, then work out edge directions and join neighbouring edges with miter. Soft edges come
 * from geometry: coloured vertices are paired with others of zero alpha, and interpolation between
 * them makes the fade. As the scratch belongs to the mesh, one mesh cannot serve two tessellations
 * at once.
 */
#include "platform/mesh.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The longest a join's offset may grow, in multiples of the edge offset. Uncapped it is 1 /
// cos(half the turn), so the cap takes hold at turns beyond about 151 degrees and keeps sharp
// corners from shooting out as spikes.
constexpr float MITER_LIMIT = 4.0f;

P2 operator+(P2 a, P2 b) { return {a.x + b.x, a.y + b.y}; }
P2 operator-(P2 a, P2 b) { return {a.x - b.x, a.y - b.y}; }
P2 operator*(P2 a, float k) { return {a.x * k, a.y * k}; }
float cross(P2 a, P2 b) { return a.x * b.y - a.y * b.x; }
float length(P2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
P2 normalized(P2 a) {
    const float len = length(a);
    return len > 0 ? a * (1.0f / len) : P2{};
}

// Keeps the colour and drops only the alpha, so a fading edge does not darken towards black on its
// way out.
Rgba8 transparent_of(Rgba8 c) { return {c.r, c.g, c.b, 0}; }

// Copies the path into the scratch's points and colours, dropping points that repeat
// their predecessor (and, for a closed path, a last point that repeats the first):
// they have no direction to offset along.
void clean(TessellationScratch& path, std::span<const P2> points, std::span<const Rgba8> colors, bool closed) {
    path.points.clear();
    path.colors.clear();
    // A single colour serves the whole path. Otherwise colours are looked up by the point's
    // original index, so there must be one for each point passed in, and a dropped point takes its
    // colour with it.
    const auto color_at = [&](std::size_t i) { return colors.size() == 1 ? colors[0] : colors[i]; };
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!path.points.empty() && length(points[i] - path.points.back()) < 1e-4f) continue;
        path.points.push_back(points[i]);
        path.colors.push_back(color_at(i));
    }
    if (closed && path.points.size() > 1 && length(path.points.back() - path.points.front()) < 1e-4f) {
        path.points.pop_back();
        path.colors.pop_back();
    }
}

// The offset direction at a join of two edges with unit normals n0 and n1, scaled so
// that moving the point by it moves both edges by one unit.
P2 miter(P2 n0, P2 n1) {
    // For a right angle with normals (1,0) and (0,1) the average is (0.5,0.5), of squared length
    // 0.5; dividing by that gives (1,1), which moves both edges by exactly one.
    P2 m = (n0 + n1) * 0.5f;
    const float len2 = m.x * m.x + m.y * m.y;
    // Where a path doubles straight back the normals cancel out, and dividing by their length
    // would blow up.
    if (len2 < 1e-6f) return n0;
    m = m * (1.0f / len2);
    const float len = length(m);
    return len > MITER_LIMIT ? m * (MITER_LIMIT / len) : m;
}

// The index after i on a ring of n, without a division.
std::size_t next_on_ring(std::size_t i, std::size_t n) { return i + 1 == n ? 0 : i + 1; }

// Shoelace sum. Its sign tells the winding, which tessellate_fill turns into an orientation of 1
// or -1 so that the corner tests work for both.
float signed_area(const std::vector<P2>& p) {
    float area = 0;
    for (std::size_t i = 0; i < p.size(); ++i) area += cross(p[i], p[next_on_ring(i, p.size())]);
    return area * 0.5f;
}

bool is_convex(const std::vector<P2>& p, float orientation) {
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t i1 = next_on_ring(i, n), i2 = next_on_ring(i1, n);
        const P2 e0 = p[i1] - p[i], e1 = p[i2] - p[i1];
        if (cross(e0, e1) * orientation < -1e-6f) return false;
    }
    return true;
}

// The border counts as inside, so a corner that merely touches a candidate ear blocks it.
bool inside_triangle(P2 p, P2 a, P2 b, P2 c, float orientation) {
    return cross(b - a, p - a) * orientation >= 0 && cross(c - b, p - b) * orientation >= 0 &&
           cross(a - c, p - c) * orientation >= 0;
}

// Ear clipping: triangles as index triples into `p`, written to `result`.
void triangulate(const std::vector<P2>& p, float orientation, std::vector<int>& result, std::vector<int>& ring) {
    ring.resize(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) ring[i] = static_cast<int>(i);
    std::size_t guard = 0;
    while (ring.size() > 3 && guard < p.size() * p.size()) {
        ++guard;
        bool clipped = false;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const int ia = ring[(i + ring.size() - 1) % ring.size()], ib = ring[i], ic = ring[(i + 1) % ring.size()];
            if (cross(p[ib] - p[ia], p[ic] - p[ib]) * orientation <= 0) continue;  // reflex
            bool ear = true;
            for (int other : ring) {
                if (other == ia || other == ib || other == ic) continue;
                if (inside_triangle(p[other], p[ia], p[ib], p[ic], orientation)) {
                    ear = false;
                    break;
                }
            }
            if (!ear) continue;
            result.insert(result.end(), {ia, ib, ic});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not simple: fan what is left rather than loop
    }
    // With three corners left this adds the last triangle: a simple five-point polygon gives two
    // ears plus this one, n - 2 in all.
    for (std::size_t i = 1; i + 1 < ring.size(); ++i) result.insert(result.end(), {ring[0], ring[i], ring[i + 1]});
}

}  // namespace

// Opacity scales the alpha alone, before clamping. A channel of 0.5 becomes 127.5 and rounds to
// 128.
Rgba8 to_rgba8(Color c, float opacity) {
    const auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * opacity)};
}

void tessellate_fill(Mesh& mesh, std::span<const P2> points, std::span<const Rgba8> colors, float feather) {
    if (colors.empty()) return;
    TessellationScratch& path = mesh.scratch;
    clean(path, points, colors, true);
    const std::size_t n = path.points.size();
    if (n < 3) return;
    const float area = signed_area(path.points);
    // A polygon squashed to a line has no inside and no usable winding.
    if (std::fabs(area) < 1e-6f) return;
    const float orientation = area > 0 ? 1.0f : -1.0f;
    const auto& p = path.points;

    std::vector<int>& tris = path.triangles;
    tris.clear();
    // A convex polygon can be fanned from its first point, which spares it the much costlier ear
    // search.
    if (is_convex(p, orientation)) {
        for (std::size_t i = 1; i + 1 < n; ++i)
            tris.insert(tris.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    } else {
        triangulate(p, orientation, tris, path.ring);
    }

    const int base = static_cast<int>(mesh.vertices.size());
    mesh.vertices.reserve(mesh.vertices.size() + (feather <= 0 ? n : 2 * n));
    mesh.indices.reserve(mesh.indices.size() + tris.size() + (feather <= 0 ? 0 : 6 * n));
    if (feather <= 0) {
        for (std::size_t i = 0; i < n; ++i) mesh.add(p[i], path.colors[i]);
        for (int t : tris) mesh.indices.push_back(base + t);
        return;
    }
    // Outward edge normals, then inner and outer rings half a feather either side.
    std::vector<P2>& normals = path.directions;
    normals.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const P2 d = normalized(p[next_on_ring(i, n)] - p[i]);
        // Going round (0,0), (1,0), (1,1), (0,1) the area is 1 and the first edge (1,0) gets the
        // normal (0,-1), away from the square. The orientation flips it for the other winding.
        normals[i] = P2{d.y, -d.x} * orientation;
    }
    const float half = feather * 0.5f;
    for (std::size_t i = 0; i < n; ++i) {
        const P2 m = miter(normals[i == 0 ? n - 1 : i - 1], normals[i]);
        mesh.add(p[i] - m * half, path.colors[i]);
        mesh.add(p[i] + m * half, transparent_of(path.colors[i]));
    }
    // Vertices alternate inner and outer, so point t has its inner one at base + 2 * t. The quads
    // that follow fill the band between the two rings.
    for (int t : tris) mesh.indices.push_back(base + 2 * t);
    for (std::size_t i = 0; i < n; ++i) {
        const int j = static_cast<int>(next_on_ring(i, n));
        const int ii = static_cast<int>(i);
        mesh.quad(base + 2 * ii, base + 2 * ii + 1, base + 2 * j + 1, base + 2 * j);
    }
}

void tessellate_stroke(Mesh& mesh, std::span<const P2> points, std::span<const Rgba8> colors, float width, bool closed,
                       bool antialias) {
    // Written as a negation so that a NaN width is rejected too.
    if (colors.empty() || !(width > 0)) return;
    TessellationScratch& path = mesh.scratch;
    clean(path, points, colors, closed);
    const std::size_t n = path.points.size();
    if (n < 2) return;
    // Closing two points would only draw the same segment back over itself.
    if (n == 2) closed = false;
    const auto& p = path.points;

    // Width 0.5 with alpha 200 becomes width 1 with alpha 100. Only the scratch copy of the
    // colours changes, not the caller's.
    if (antialias && width < 1.0f) {
        for (auto& c : path.colors) c.a = static_cast<std::uint8_t>(std::lround(c.a * width));
        width = 1.0f;
    }
    // At width 3 the full colour reaches 1 pixel from the centre line and is gone at 2, so it is
    // at half strength on the true edge, 1.5.
    const float core = antialias ? width * 0.5f - 0.5f : width * 0.5f;
    const float outer = width * 0.5f + 0.5f;

    const std::size_t segments = closed ? n : n - 1;
    std::vector<P2>& dirs = path.directions;
    dirs.resize(segments);
    for (std::size_t i = 0; i < segments; ++i) dirs[i] = normalized(p[next_on_ring(i, n)] - p[i]);
    const auto left_normal = [](P2 d) { return P2{-d.y, d.x}; };

    // The rows of offsets across the line, written straight into buffers sized for
    // them: a stroke is the canvas's most common shape.
    const int per_row = antialias ? 4 : 2;
    const bool capped = antialias && !closed;
    const int rows = static_cast<int>(n) + (capped ? 2 : 0);
    const int first_row = static_cast<int>(mesh.vertices.size());
    // The rows emitted below must match this count exactly and nothing may grow the vertices
    // meanwhile, since they are filled through a raw pointer. Three open anti-aliased points make
    // 5 rows, so 20 vertices, and 4 joins of 3 quads, so 72 indices.
    mesh.vertices.resize(mesh.vertices.size() + static_cast<std::size_t>(rows * per_row));
    Vertex* out = mesh.vertices.data() + first_row;
    const auto put = [&](P2 at, Rgba8 c) { *out++ = {at.x, at.y, c.r, c.g, c.b, c.a, mesh.solid_u, mesh.solid_v}; };
    const auto emit_row = [&](P2 at, P2 m, Rgba8 c, bool faded) {
        const Rgba8 edge = transparent_of(c), body = faded ? edge : c;
        if (antialias) {
            put(at + m * outer, edge);
            put(at + m * core, body);
            put(at - m * core, body);
            put(at - m * outer, edge);
        } else {
            put(at + m * core, body);
            put(at - m * core, body);
        }
    };

    // A wholly transparent row half a pixel beyond the end point fades the butt end out.
    if (capped) emit_row(p[0] - dirs[0] * 0.5f, left_normal(dirs[0]), path.colors[0], true);
    for (std::size_t i = 0; i < n; ++i) {
        P2 m;
        if (!closed && i == 0) {
            m = left_normal(dirs[0]);
        } else if (!closed && i == n - 1) {
            m = left_normal(dirs[segments - 1]);
        } else {
            // Closed, the ring has as many segments as points; open, i is inside the line.
            m = miter(left_normal(dirs[i == 0 ? segments - 1 : i - 1]), left_normal(dirs[i]));
        }
        emit_row(p[i], m, path.colors[i], false);
    }
    if (capped)
        emit_row(p[n - 1] + dirs[segments - 1] * 0.5f, left_normal(dirs[segments - 1]), path.colors[n - 1], true);

    const int joins = rows - 1 + (closed ? 1 : 0);
    const std::size_t first_index = mesh.indices.size();
    mesh.indices.resize(first_index + static_cast<std::size_t>(joins * (per_row - 1) * 6));
    int* idx = mesh.indices.data() + first_index;
    const auto connect = [&](int row0, int row1) {
        for (int k = 0; k + 1 < per_row; ++k) {
            const int a = row0 + k, b = row0 + k + 1, c = row1 + k + 1, d = row1 + k;
            *idx++ = a;
            *idx++ = b;
            *idx++ = c;
            *idx++ = a;
            *idx++ = c;
            *idx++ = d;
        }
    };
    for (int r = 0; r + 1 < rows; ++r) connect(first_row + r * per_row, first_row + (r + 1) * per_row);
    if (closed) connect(first_row + (rows - 1) * per_row, first_row);
}

}  // namespace platform
