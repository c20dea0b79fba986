// Doubly linked lists behind a header node. The header alone also keeps
// the last node, so appending does not walk the list.
#include <halvex/lists.h>
#include <halvex/strings.h>

#include <cstdlib>

namespace {

struct list_node {
  void* data;
  list_node* next;
  list_node* previous;  // null only in the header
};

// One heap block, so the program frees an emptied list with hvx_delete.
struct list_header {
  list_node node;
  list_node* last;  // null when empty
};

bool is_header(const list_node* node) { return node->previous == nullptr; }

list_header* header_of(list_node* node) { return reinterpret_cast<list_header*>(node); }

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

extern "C" void* ListCreate(void) { return std::calloc(1, sizeof(list_header)); }

extern "C" void* ListAdd(void* list, void* data) {
  if (!list) return data;
  list_header* header = owner(static_cast<list_node*>(list));
  list_node* last = header->last ? header->last : &header->node;
  // The data stays the program's even when no node can be made.
  return link_after(header, last, data) ? data : nullptr;
}

extern "C" void* ListAddHead(void* list, void* data) {
  if (!list) return data;
  auto* at = static_cast<list_node*>(list);
  return link_after(owner(at), at, data) ? data : nullptr;
}

extern "C" void* ListGetFirst(void* list) {
  return list ? static_cast<list_node*>(list)->next : nullptr;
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
  if (!list) return nullptr;
  auto* header = static_cast<list_header*>(list);
  for (list_node* node = header->node.next; node;) {
    list_node* following = node->next;
    release(node, free_data);
    node = following;
  }
  header->node.next = nullptr;
  header->last = nullptr;
  return list;
}
