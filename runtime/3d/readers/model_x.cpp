#include "3d/readers/model_x.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <string_view>

namespace {

constexpr double kMaxVertices = 500000;
constexpr double kMaxFaces = 1000000;
constexpr double kMinCorners = 3;
constexpr double kMaxCorners = 64;

bool is_word_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Name characters: whatever exporters put between "Mesh" and its brace.
bool is_name_char(char c) {
  return !is_blank(c) && c != '{' && c != '}' && c != ';' && c != ',' && c != '\0';
}

struct cursor {
  const char* at;
  const char* end;
};

void skip_blanks(cursor* c) {
  while (c->at < c->end && is_blank(*c->at)) ++c->at;
}

void skip_separators(cursor* c) {
  while (c->at < c->end) {
    const char ch = *c->at;
    if (is_blank(ch) || ch == ',' || ch == ';') {
      ++c->at;
    } else if (ch == '/' && c->end - c->at >= 2 && c->at[1] == '/') {
      while (c->at < c->end && *c->at != '\n') ++c->at;
    } else {
      return;
    }
  }
}

// The next number, converted the same in every locale.
bool read_number(cursor* c, double* value) {
  skip_separators(c);
  const char* start = c->at;
  if (start < c->end && *start == '+') ++start;
  const auto [next, error] = std::from_chars(start, c->end, *value);
  if (error != std::errc()) return false;
  c->at = next;
  return true;
}

bool read_whole(cursor* c, double low, double high, double* value) {
  return read_number(c, value) && std::isfinite(*value) && *value == std::floor(*value) &&
         *value >= low && *value <= high;
}

bool preceded_by_template(const char* text, const char* word) {
  constexpr std::string_view keyword = "template";
  const char* at = word;
  while (at > text && is_blank(at[-1])) --at;
  if (static_cast<size_t>(at - text) < keyword.size()) return false;
  const char* start = at - keyword.size();
  return std::string_view(start, keyword.size()) == keyword &&
         (start == text || !is_word_char(start[-1]));
}

// Just after the opening brace of the first mesh data object, or null.
const char* find_mesh_body(std::string_view text) {
  constexpr std::string_view word = "Mesh";
  size_t from = 0;
  for (size_t found; (found = text.find(word, from)) != std::string_view::npos;) {
    const char* at = text.data() + found;
    const size_t after = found + word.size();
    from = after;
    if (found > 0 && is_word_char(at[-1])) continue;
    if (after < text.size() && is_word_char(text[after])) continue;
    if (preceded_by_template(text.data(), at)) continue;
    cursor c{text.data() + after, text.data() + text.size()};
    skip_blanks(&c);
    while (c.at < c.end && is_name_char(*c.at)) ++c.at;
    skip_blanks(&c);
    if (c.at < c.end && *c.at == '{') return c.at + 1;
    // A "Mesh" up to here lies inside the same name (names hold no blank)
    // and ends where this one did: the scan goes on after it, so that each
    // byte is looked at a bounded number of times.
    from = static_cast<size_t>(c.at - text.data());
  }
  return nullptr;
}

bool read_vertices(cursor* c, hvx3d_model* model) {
  double count;
  if (!read_whole(c, 1, kMaxVertices, &count)) return false;
  const auto n = static_cast<size_t>(count);
  model->positions.reserve(3 * n);
  model->colours.reserve(3 * n);
  for (size_t i = 0; i < n; ++i) {
    double xyz[3];
    for (double& v : xyz) {
      if (!read_number(c, &v) || !std::isfinite(v)) return false;
    }
    hvx3d_model_push_vertex(model, static_cast<float>(xyz[0]), static_cast<float>(xyz[1]),
                            static_cast<float>(xyz[2]), kHvx3dColourX);
  }
  return true;
}

// One face of k corners as a fan of k - 2 triangles; a triangle naming a
// vertex outside the mesh is left out.
bool read_face(cursor* c, hvx3d_model* model) {
  double corners;
  if (!read_whole(c, kMinCorners, kMaxCorners, &corners)) return false;
  const auto k = static_cast<int>(corners);
  const double vertex_count = static_cast<double>(hvx3d_model_vertex_count(*model));
  double numbers[static_cast<int>(kMaxCorners)];
  for (int i = 0; i < k; ++i) {
    if (!read_whole(c, -INFINITY, INFINITY, &numbers[i])) return false;
  }
  if (model->indices.size() + 3 * static_cast<size_t>(k - 2) > INT32_MAX) return false;
  const auto inside = [&](double v) { return v >= 0 && v < vertex_count; };
  for (int t = 1; t + 1 < k; ++t) {
    if (inside(numbers[0]) && inside(numbers[t]) && inside(numbers[t + 1]))
      model->indices.insert(model->indices.end(), {static_cast<uint32_t>(numbers[0]),
                                                   static_cast<uint32_t>(numbers[t]),
                                                   static_cast<uint32_t>(numbers[t + 1])});
  }
  return true;
}

bool read_mesh(cursor* c, hvx3d_model* model) {
  if (!read_vertices(c, model)) return false;
  double faces;
  if (!read_whole(c, 1, kMaxFaces, &faces)) return false;
  model->indices.reserve(3 * static_cast<size_t>(faces));
  for (double f = 0; f < faces; ++f) {
    if (!read_face(c, model)) return false;
  }
  return model->indices.size() >= 3;
}

}  // namespace

bool hvx3d_read_x(const char* text, size_t size, hvx3d_model* model) {
  hvx3d_model_clear(model);
  if (!text) return false;
  // The text ends at its first NUL, if it has one.
  if (const void* nul = std::memchr(text, 0, size)) size = static_cast<const char*>(nul) - text;
  const std::string_view whole(text, size);
  const char* body = find_mesh_body(whole);
  if (!body) return false;
  cursor c{body, text + size};
  if (!read_mesh(&c, model)) {
    hvx3d_model_clear(model);
    return false;
  }
  hvx3d_model_compute_bounds(model);
  return true;
}
