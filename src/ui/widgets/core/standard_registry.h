#pragma once

namespace dravik {

/// A list in registration order whose links live in the items, so joining and leaving are quick and allocate nothing.
/// An item leaves when its node is destroyed.
template <class T>
class StandardRegistry {
 public:
  class Node {
   public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() { Unregister(); }

    void Unregister() {
      _previous->_next = _next;
      _next->_previous = _previous;
      _previous = _next = this;
    }

   private:
    friend class StandardRegistry;

    T* _item = nullptr;
    Node* _previous = this;
    Node* _next = this;
  };

  ~StandardRegistry() { Clear(); }

  /// The node leaves the list that it was in.
  void Register(Node& node, T* item) {
    node.Unregister();
    node._item = item;
    node._previous = _ends._previous;
    node._next = &_ends;
    node._previous->_next = _ends._previous = &node;
  }
  void Clear() {
    while (!empty()) _ends._next->Unregister();
  }
  bool empty() const { return _ends._next == &_ends; }

  /// A visit may unregister its own item, but no other.
  template <class Visit>
  void Foreach(Visit visit) const {
    for (const Node* node = _ends._next; node != &_ends;) {
      T& item = *node->_item;
      node = node->_next;
      visit(item);
    }
  }

 private:
  Node _ends;
};

}  // namespace dravik
