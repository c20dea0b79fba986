// ListAdd against appends to a list that keeps its tail, in the same run.
#include <benchmark/benchmark.h>
#include <halvex/lists.h>
#include <halvex/strings.h>

#include <cstdlib>

namespace {

// Both benchmarks build a list of pointers to the same number of ints, then tear it down again
// within the timed loop. The baseline is a hand-written doubly linked list with one heap block per
// node.
constexpr int entry_count = 100000;

void BM_ListAdd(benchmark::State& state) {
  static int data[entry_count];
  for (auto _ : state) {
    void* list = ListCreate();
    for (int& entry : data) ListAdd(list, &entry);
    ListRemoveAll(list, 0);
    hvx_delete(list);
  }
  state.SetItemsProcessed(state.iterations() * entry_count);
}

struct Node {
  void* data;
  Node* next;
  Node* previous;
};

struct TailList {
  Node* first = nullptr;
  Node* last = nullptr;
};

void BM_TailKeptList(benchmark::State& state) {
  static int data[entry_count];
  for (auto _ : state) {
    TailList list;
    for (int& entry : data) {
      auto* node = static_cast<Node*>(std::calloc(1, sizeof(Node)));
      node->data = &entry;
      // In an empty list last is null, so the first node gets no predecessor and the line below
      // stores it in first instead of in last->next.
      node->previous = list.last;
      (list.last ? list.last->next : list.first) = node;
      list.last = node;
    }
    for (Node* node = list.first; node;) {
      // Read before the node is freed, as its link is gone afterwards.
      Node* next = node->next;
      std::free(node);
      node = next;
    }
    benchmark::DoNotOptimize(list.first);
  }
  state.SetItemsProcessed(state.iterations() * entry_count);
}

}  // namespace

BENCHMARK(BM_ListAdd)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_TailKeptList)->Unit(benchmark::kMillisecond)->Repetitions(5);

BENCHMARK_MAIN();
