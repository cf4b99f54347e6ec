import { Component, type ReactNode } from "react";
import { ErrorPanel } from "../pages/ErrorPanel";

interface Props {
  /** A new value (the path) clears a shown error. */
  resetKey: string;
  children: ReactNode;
}

interface State {
  error: unknown;
  failed: boolean;
  resetKey: string;
}

/** Shows the error panel in the page area when drawing a page throws. */
export class PageErrorBoundary extends Component<Props, State> {
  override state: State = { error: null, failed: false, resetKey: this.props.resetKey };
  private logged = new WeakSet<object>();

  static getDerivedStateFromError(error: unknown): Partial<State> {
    return { error, failed: true };
  }

  static getDerivedStateFromProps(props: Props, state: State): Partial<State> | null {
    if (props.resetKey === state.resetKey) return null;
    return { error: null, failed: false, resetKey: props.resetKey };
  }

  override componentDidCatch(error: unknown) {
    if (typeof error === "object" && error !== null) {
      if (this.logged.has(error)) return;
      this.logged.add(error);
    }
    console.error(error);
  }

  private retry = () => this.setState({ error: null, failed: false });

  override render() {
    if (this.state.failed) return <ErrorPanel error={this.state.error} retry={this.retry} />;
    return this.props.children;
  }
}
