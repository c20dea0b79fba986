// Doubly linked lists behind a header node. The header alone also keeps
// the last node, so appending does not walk the list, and a tag, so that a
// node or any other block passed where a list belongs is refused.
#include <halvex/lists.h>
#include <halvex/strings.h>

#include <cstdint>
#include <cstdlib>

namespace {

struct list_node {
  void* data;
  list_node* next;
  list_node* previous;  // null only in the header
};

inline constexpr uint64_t kListTag = 0x7473694c78766c48;  // "HlvxList"

// One heap block, so the program frees an emptied list with hvx_delete.
struct list_header {
  list_node node;
  list_node* last;  // null when empty
  uint64_t tag;     // kListTag; read only once previous shows a header
};

bool is_header(const list_node* node) { return node->previous == nullptr; }

list_header* header_of(list_node* node) { return reinterpret_cast<list_header*>(node); }

// The header the program passed as a list, or null. previous is read first
// because nodes have it too; only a record without one can be a header and
// be large enough to hold the tag.
list_header* as_list(void* list) {
  auto* node = static_cast<list_node*>(list);
  if (!node || !is_header(node)) return nullptr;
  list_header* header = header_of(node);
  return header->tag == kListTag ? header : nullptr;
}

// The list's header seen from any of its nodes (a walk back, except from
// the header itself).
list_header* owner(list_node* node) {
  while (!is_header(node)) node = node->previous;
  return header_of(node);
}

list_node* link_after(list_header* header, list_node* at, void* data) {
  auto* node = static_cast<list_node*>(std::calloc(1, sizeof(list_node)));
  if (!node) return nullptr;
  node->data = data;
  node->previous = at;
  node->next = at->next;
  if (at->next) {
    at->next->previous = node;
  } else {
    header->last = node;
  }
  at->next = node;
  return node;
}

void release(list_node* node, int32_t free_data) {
  if (free_data && node->data) hvx_delete(node->data);
  std::free(node);
}

}  // namespace

extern "C" void* ListCreate(void) {
  auto* header = static_cast<list_header*>(std::calloc(1, sizeof(list_header)));
  if (header) header->tag = kListTag;
  return header;
}

// Without a list the data is handed back untouched, as with a null list.
extern "C" void* ListAdd(void* list, void* data) {
  list_header* header = as_list(list);
  if (!header) return data;
  list_node* last = header->last ? header->last : &header->node;
  // The data stays the program's even when no node can be made.
  return link_after(header, last, data) ? data : nullptr;
}

extern "C" void* ListAddHead(void* list, void* data) {
  list_header* header = as_list(list);
  if (!header) return data;
  return link_after(header, &header->node, data) ? data : nullptr;
}

extern "C" void* ListGetFirst(void* list) {
  list_header* header = as_list(list);
  return header ? header->node.next : nullptr;
}

extern "C" void* ListGetNext(void* position) {
  return position ? static_cast<list_node*>(position)->next : nullptr;
}

extern "C" void* ListGetData(void* position) {
  return position ? static_cast<list_node*>(position)->data : nullptr;
}

extern "C" void* ListRemove(void* position, int32_t free_data) {
  auto* node = static_cast<list_node*>(position);
  if (!node || is_header(node)) return nullptr;
  list_node* following = node->next;
  node->previous->next = following;
  if (following) {
    following->previous = node->previous;
  } else {
    list_header* header = owner(node->previous);
    header->last = is_header(node->previous) ? nullptr : node->previous;
  }
  release(node, free_data);
  return following;
}

extern "C" void* ListRemoveAll(void* list, int32_t free_data) {
  list_header* header = as_list(list);
  if (!header) return nullptr;
  for (list_node* node = header->node.next; node;) {
    list_node* following = node->next;
    release(node, free_data);
    node = following;
  }
  header->node.next = nullptr;
  header->last = nullptr;
  return list;
}
